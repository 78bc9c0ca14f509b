// The calculator's longest expressions and the notes window's hostile notes:
// each must answer well within a second.
#include "App/Window/WorkspaceBase.h"
#include "Gui/Calculator/ExpressionParser.h"
#include "Gui/Notes/NotesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextEdit>
#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// Times two kinds of input, each built by repeating a short piece: expressions given to one reused
// parser, and markup loaded into a new notes window on every pass. The captures below bind each
// input to one of the two functions, and its string is built as a run starts, outside the timed
// loop. The notes are widgets, so main runs everything inside a QApplication.
void Evaluate(benchmark::State& state, QString expression)
{
    CExpressionParser parser;
    int code = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Evaluate(expression, &code));
}

// A note opened from its text and laid out, as showing it does.
void OpenNote(benchmark::State& state, QString markup)
{
    CWorkspaceBase workspace;
    workspace.resize(1000, 700);
    for (auto _ : state) {
        auto* notes = new cnoteswindow(&workspace);
        workspace.addSubWindow(notes);
        notes->SetupWindow();
        notes->show();
        notes->SetText(markup);
        auto* editor = notes->findChild<QTextEdit*>();
        // Asking for the document's size makes Qt finish its lazy layout, so the whole note is
        // measured, not just the part in view.
        benchmark::DoNotOptimize(editor->document()->documentLayout()->documentSize());
        delete notes;
    }
}

QString Repeat(const char* piece, int n) { return QString::fromLatin1(piece).repeated(n); }

}  // namespace

BENCHMARK_CAPTURE(Evaluate, sum_of_512, QStringLiteral("1") + Repeat("+1", 511));
BENCHMARK_CAPTURE(Evaluate, brackets_500, Repeat("(", 500) + QStringLiteral("1") + Repeat(")", 500));
// 141 terms add up to 1.41 x 10^302, still within a double's range.
BENCHMARK_CAPTURE(Evaluate, large_powers, QStringLiteral("10^300") + Repeat("+10^300", 140));
BENCHMARK_CAPTURE(OpenNote, nested_tables_30, Repeat("<table><tr><td>", 30) + QStringLiteral("x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenNote, nested_divs_20000, Repeat("<div>", 20000) + QStringLiteral("x") + Repeat("</div>", 20000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenNote, nested_tables_8, Repeat("<table><tr><td>", 8) + QStringLiteral("x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenNote, long_word, Repeat("w", 200000))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so this comes first; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksIn<QApplication>(argc, argv);
}
