/*
 * The tests build the real main window offscreen, open its windows and dialogs one by one in
 * several languages, and measure each visible text against the room it is drawn in. Each data row
 * of the main test names a language and an entry of the table of openers. The language switch
 * installs the translators and then builds a shell, which is kept for the following rows of that
 * language, so an opener has to undo what later rows must not see. The shell runs the opener,
 * looks at what appeared and gathers one line per cut text; an empty list passes. The other tests
 * check the ground this stands on: the fonts, the word lengthening and the fitting rules.
 */
#include "Base/CoreAccess.h"
#include "App/CosmarionDialog.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/Startup.h"
#include "App/Window/TextFit.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Analysis/AverageDialog.h"
#include "Gui/Analysis/StatisticsDialog.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableWindow.h"
#include "Online/XMLRPC.h"
#include "app/ShellFixture.h"
#include "fakes/FakeLogger.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

// Every window and dialog the program opens, shown offscreen in English, in
// German and in a "long words" language, must show each label's and button's
// text whole: not wider than its rectangle, no line lost below it.

namespace {
// Lengthens the words of every text by about a third, as German does, so the
// check bites whatever the state of the real translations. Tags and entities
// of rich texts and the placeholders stay as they are.
class LongWordsTranslator : public QTranslator
{
public:
    // The base class reports itself empty while no file is loaded, and Qt sends no LanguageChange
    // event when an empty translator is installed. This one works without a file, so it has to say
    // it holds something.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // A null result tells Qt that this translator has no answer, and the source text is used
        // as it stands.
        if (!source || !*source)
            return QString();
        return Lengthen(QString::fromUtf8(source));
    }
    // Copies the text piece by piece: what lies between two matches unchanged, then the match
    // itself, then the extra letters if the match was a word. An ampersand that marks a shortcut
    // key has no semicolon after its word, so it is copied and the word behind it still grows:
    // "&File" becomes "&Filefi".
    static QString Lengthen(const QString& text)
    {
        // Tags, entities and placeholders first, so that only words match group 2.
        static const QRegularExpression token(QStringLiteral("(<[^>]*>|&#?\\w+;|%\\w)|(\\p{L}+)"));
        QString out;
        int at = 0;
        for (auto it = token.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.midRef(at, m.capturedStart() - at);
            out += m.captured();
            const QString word = m.captured(2);
            // Group 2 is empty for a tag, entity or placeholder, so those add nothing, and neither
            // do single letters. The extra part is 35 percent of the word rounded up: 8 letters
            // give (280 + 99) / 100 = 3, so "Firmware" gains "fir", and 2 letters give 1.
            if (word.size() > 1)
                out += word.left((word.size() * 35 + 99) / 100).toLower();
            at = m.capturedEnd();
        }
        return out + text.midRef(at);
    }
};

// Qt's own measure of a label's text against its rectangle: wider than the
// part that shows, or a line lost under it.
QString LabelProblem(const QLabel* label)
{
    // A label showing a picture or an animation has no text to cut.
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return QString();
    // Texts cut short on purpose carry their whole text in the tool tip.
    if (label->text().contains(QChar(0x2026)) && !label->toolTip().isEmpty())
        return QString();
    const QRect shown = TextFit::ShownPart(label);
    // Half a line of tolerance in height: a few pixels lost to font leading pass, a lost line does
    // not. With a line spacing of 18 the slack is 9, so a part 20 pixels high accepts a need of
    // 29, but two lines at 36 are reported.
    const int slack = label->fontMetrics().lineSpacing() / 2;
    if (!label->wordWrap()) {
        const QSize need = label->sizeHint();
        if (need.width() > shown.width())
            return QStringLiteral("needs %1 px across, shows %2").arg(need.width()).arg(shown.width());
        if (need.height() > shown.height() + slack)
            return QStringLiteral("needs %1 px down, shows %2").arg(need.height()).arg(shown.height());
        return QString();
    }
    // With word wrap on, the minimum size hint is about as wide as the longest piece that cannot
    // be broken. If even that is too wide, wrapping cannot help, so this is tested before the
    // height.
    const int word = label->minimumSizeHint().width();
    if (word > shown.width())
        return QStringLiteral("a word needs %1 px across, shows %2").arg(word).arg(shown.width());
    // This is the height in pixels of the wrapped text, taken at the label's full width, while the
    // comparison uses the part that shows.
    const int lines = label->heightForWidth(label->width());
    if (lines > shown.height() + slack)
        return QStringLiteral("wrapped needs %1 px down, shows %2").arg(lines).arg(shown.height());
    return QString();
}

// Returns an empty string when the text fits, as the other measuring functions here do, otherwise
// the need and the room in pixels. Problems() adds which widget it was.
QString ButtonProblem(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return QString();
    // A tool button's size hint already counts its icon, its text and the style's margins, so it
    // is compared with the whole width. A button set to show only its icon may carry a text that
    // is not drawn, and is passed over.
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return QString();
        return tool->sizeHint().width() > tool->width()
            ? QStringLiteral("needs %1 px across, has %2").arg(tool->sizeHint().width()).arg(tool->width())
            : QString();
    }
    const int room = TextFit::ButtonTextRoom(button);
    // The mnemonic flag keeps the ampersand of a shortcut key out of the width, as it is not
    // drawn. An icon takes its own width plus 4 pixels from the same room, so a 16 pixel icon adds
    // 20.
    const int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
        + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    return need > room ? QStringLiteral("needs %1 px across, has %2").arg(need).arg(room) : QString();
}

// Asks the style for the text rectangle of each tab and reports the first tab whose title is
// wider. QTabBar keeps its own initStyleOption() protected, so the option is filled here; a field
// left out could make the style answer for a different kind of tab.
QString TabProblem(const QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        const int room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
        const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width();
        if (need > room)
            return QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(bar->tabText(i)).arg(need).arg(room);
    }
    return QString();
}

// A header section's title against the room its style leaves it: wider, or
// more lines than the section holds.
QString HeaderProblem(const QHeaderView* header)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->count() == 0)
        return QString();
    const bool across = header->orientation() == Qt::Horizontal;
    // Goes by logical index, which is what the model and sectionSize() expect, so moved columns
    // are still paired with their own title.
    for (int logical = 0; logical < header->count(); ++logical) {
        const int size = header->sectionSize(logical);
        if (header->isSectionHidden(logical) || size <= 0)
            continue;
        const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // The model may give a section its own font. Measuring with the header's font instead
        // would misjudge a bold or smaller title.
        const QVariant fontData = model->headerData(logical, header->orientation(), Qt::FontRole);
        const QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.fontMetrics = QFontMetrics(font);
        // The section is placed at the origin with its own size, as only the size matters for the
        // room. For a horizontal header the section size is the width; for a vertical one it is
        // the height.
        option.rect = across ? QRect(0, 0, size, header->height()) : QRect(0, 0, header->width(), size);
        option.section = logical;
        option.text = text;
        option.orientation = header->orientation();
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Without the single-line flag a line break in the title starts a new line, so the result
        // is the width of the widest line and the height of all of them together.
        const QSize need = option.fontMetrics.size(0, text);
        if (need.width() > room.width() - margin || need.height() > room.height())
            return QStringLiteral("section \"%1\" needs %2x%3 px, has %4x%5")
                .arg(text)
                .arg(need.width())
                .arg(need.height())
                .arg(room.width() - margin)
                .arg(room.height());
    }
    return QString();
}

// A combo box's shown text against its edit field, and each item against the
// list it pops up (opened for the check, closed again).
QString ComboProblem(QComboBox* combo)
{
    // QComboBox::initStyleOption() is protected, so the fields are copied by hand. The style needs
    // the frame and editable flags to place the edit field.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    // An editable box shows its text in a line edit, which scrolls, so only the fixed text of the
    // other kind is measured. The field is also cut down to the part of the box that shows, so a
    // box half covered by its parent is caught.
    if (!combo->isEditable() && !option.currentText.isEmpty()) {
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo)
            & TextFit::ShownPart(combo);
        const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
        const int need = combo->fontMetrics().horizontalAdvance(option.currentText) + icon;
        if (need > field.width())
            return QStringLiteral("shows \"%1\": needs %2 px, has %3").arg(option.currentText).arg(need).arg(field.width());
    }
    // A disabled box cannot be opened by the user, so its items are not measured.
    if (combo->count() == 0 || !combo->isEnabled())
        return QString();
    // The list gets its final width only when it opens, so it is really shown, and the wait ends
    // once its viewport has a width. Measuring before that would compare the items with a width
    // nobody sees.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!Deadline::WaitFor([view] { return view->isVisible() && view->viewport()->width() > 0; }, 2000,
                           "the view shown with a laid-out viewport"))
        return QStringLiteral("its list did not open");
    QString problem;
    const int room = view->viewport()->width();
    for (int i = 0; i < combo->count() && problem.isEmpty(); ++i) {
        const QModelIndex index = view->model()->index(i, combo->modelColumn(), view->rootIndex());
        // The list draws each entry's text between the margins of a focus
        // frame, after the entry's icon.
        const QVariant fontData = index.data(Qt::FontRole);
        const QFont font = fontData.isValid() ? fontData.value<QFont>() : view->font();
        // The margin counts on both sides of the text and again on both sides of an icon. With a
        // margin of 3, a text of 80 pixels needs 86, and a 16 pixel icon adds 22 more, making 108.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 2 * margin;
        const int need = QFontMetrics(font).horizontalAdvance(combo->itemText(i)) + 2 * margin + icon;
        if (need > room)
            problem = QStringLiteral("item \"%1\" needs %2 px in the list, has %3")
                          .arg(combo->itemText(i))
                          .arg(need)
                          .arg(room);
    }
    // The loop ends at the first item that is too wide instead of returning, so that the list is
    // closed again in either case. An open popup would lie over the widgets measured next.
    combo->hidePopup();
    return problem;
}

// The column titles of a table window: each line drawn whole, or elided with
// the whole title in the tool tip the header shows under the pointer.
QString TableTitleProblem(CTableWindow* table)
{
    QTableView* view = table->m_pUi ? table->m_pUi->tableView_header : nullptr;
    if (!view || !table->m_pHeaderDelegate)
        return QString();
    // View column 0 is left out, column 1 has no entry in Columns(), and the series start at
    // column 2. That is why the loop runs to the number of series plus 1 and the lookup below
    // subtracts 2.
    for (int column = 1; column < table->Columns().size() + 2; ++column) {
        const QFont font = table->m_pHeaderDelegate->ViewColumnFont(column);
        const int width = view->columnWidth(column) - 1;
        const QString drawn = table->m_pHeaderDelegate->TitleText(column, QFontMetrics(font), width);
        for (const QString& line : drawn.split(QLatin1Char('\n')))
            if (QFontMetrics(font).horizontalAdvance(line) > width)
                return QStringLiteral("column %1 title line \"%2\" needs %3 px, has %4")
                    .arg(column)
                    .arg(line)
                    .arg(QFontMetrics(font).horizontalAdvance(line))
                    .arg(width);
        if (!drawn.contains(QChar(0x2026)))
            continue;
        // Column 1 has no series to build a whole title from, so an ellipsis there is a problem in
        // itself.
        if (column < 2)
            return QStringLiteral("column %1 title \"%2\" cut").arg(column).arg(drawn);
        const CTableColumn* c = table->Columns().at(column - 2);
        // Rebuilds the title the tool tip must show, for example "Run 1", a line break and
        // "Voltage(V)". A change to how the header composes its titles has to be made here too.
        QString whole = c->m_RunName + QLatin1Char('\n') + c->m_Name;
        if (!c->m_Unit.isEmpty())
            whole += QLatin1Char('(') + c->m_Unit + QLatin1Char(')');
        // Calls the slot directly instead of moving a pointer, then reads the text from QToolTip.
        // The tip is hidden at once, so that the next column cannot pass on a tip left over from
        // this one.
        table->onTableHeaderMouseEntered(view->model()->index(0, column));
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        if (tip != whole)
            return QStringLiteral("column %1 title cut to \"%2\" with the tool tip \"%3\"").arg(column).arg(drawn, tip);
    }
    return QString();
}

// Gives the chain of parents from below `top` down to the widget, such as
// "centralPage/QFrame/okButton", with the class name where no object name is set. It is what lets
// a reader find the widget from the failure text.
QString Path(const QWidget* w, const QWidget* top)
{
    QStringList names;
    for (const QWidget* p = w; p && p != top; p = p->parentWidget())
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return names.join(QLatin1Char('/'));
}

// Every cut text under `top` that the user can see.
QStringList Problems(QWidget* top)
{
    QStringList problems;
    const QString window = top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                        : top->objectName();
    // The list of children is complete before the first one is measured, so widgets that come into
    // being while a combo box opens its list are not visited.
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // What the user can see now: a widget squeezed to nothing is hidden
        // that way on purpose, one scrolled out of its view shows on scrolling.
        // (A table's header reads as covered by the table's own parts.)
        const bool header = qobject_cast<QHeaderView*>(w);
        // A header is judged by the part TextFit says is shown, every other widget by Qt's visible
        // region. With the visible region a header would be skipped and its titles never measured.
        if (!w->isVisibleTo(top) || (header ? TextFit::ShownPart(w).isEmpty() : w->visibleRegion().isEmpty()))
            continue;
        QString problem, text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            problem = LabelProblem(label);
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            problem = ButtonProblem(button);
            text = button->text();
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            problem = TabProblem(bar);
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            problem = HeaderProblem(header);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            problem = ComboProblem(combo);
            text = combo->currentText();
        } else if (auto* table = qobject_cast<CTableWindow*>(w)) {
            problem = TableTitleProblem(table);
        }
        // One line per widget, with its place, size and font size, so that a failure can be
        // understood without running the program. The text is cut to 60 characters to keep long
        // rich texts readable.
        if (!problem.isEmpty())
            problems << QStringLiteral("%1/%2 \"%3\": %4 (at %5,%6 %7x%8, %9 pt)")
                            .arg(window, Path(w, top), text.left(60), problem)
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(w->font().pointSizeF());
    }
    return problems;
}

// The folder Switch() loads the program's translations from: the one fixed at build time if
// SV_PROGRAM_DIR is defined, otherwise the folder of the running executable.
QString ProgramDir()
{
#ifdef SV_PROGRAM_DIR
    return QStringLiteral(SV_PROGRAM_DIR);
#else
    return QCoreApplication::applicationDirPath();
#endif
}

// The first catalogue kinds the set-up windows show with 1, 2 and 3 measurements.
QList<int> SetupKinds(const CSensorInfo& catalogue)
{
    // The result is in order of measurement count and holds at most one kind for each. A count
    // that no kind from 1 to 69 has is left out, so the list can be shorter than three.
    QList<int> kinds;
    for (int count = 1; count <= 3; ++count) {
        for (int k = 1; k < 70; ++k) {
            const CSensorRecord& r = catalogue.m_Sensors[k];
            if (r.m_MeasurementCount == count && r.m_SampleFormat != SetupLists::AnyFormatCode && !kinds.contains(k)) {
                kinds << k;
                break;
            }
        }
    }
    return kinds;
}

// The program's main window built as at start-up, without the logger search,
// with a recorded series in a graph and a fake logger reporting sensors.
class Shell
{
public:
    // The order matters: Ws() reaches through `main`, so the window must exist first, and the run
    // commands are handed over before the buttons are made. The series and the sensors come last,
    // once the window is shown and the graph and set-up windows they fill are there.
    Shell()
    {
        m_Logger.m_LoggerType = 70.0;
        m_Logger.m_bConnected = true;
        main.reset(new MainWindow);
        main->m_pLogicManager->m_SensorInfo.BuildSensorsList();
        Ws().SetRunCommands(&m_Commands);
        main->CreateRunButtons();
        main->SetupLayout();
        Ws().Init();
        main->m_MultiLanguage.CreateMenu();
        main->ConnectSignals();
        main->ArrangeTopBar();
        main->CreateMenus();
        main->CreateToolBars();
        main->setWindowTitle(main->m_Title);
        // One size on every screen, the offscreen one included.
        main->setWindowState(Qt::WindowNoState);
        main->resize(1280, 800);
        main->show();
        // A window that is not exposed in time only gives a warning, and the checks go on.
        if (!QTest::qWaitForWindowExposed(main.get()))
            qWarning("main window not exposed");
        AddRecordedSeries();
        ReportSensors();
    }
    ~Shell()
    {
        Modal::SetResponder(nullptr);
        Modal::SetFileResponder(nullptr);
        CLogicManager* logic = main->m_pLogicManager;
        // The logger is a member of this class, not an object on the heap, so the logic manager
        // must hold no pointer to it when the main window is taken down.
        logic->m_pActiveLogger = nullptr;
        logic->m_Loggers[0] = nullptr;
        if (CLogicManager* l = CoreAccess::LogicManager())
            l->ClearOnLineFunctions();
        // `main` is declared before m_Commands and m_Logger, so C++ would by itself destroy it
        // after them. Resetting it here takes the window down while the fakes it was given still
        // exist.
        main.reset();
    }

    CWindowsManager& Ws() { return main->m_WindowsManager; }
    CGraphWindow* Graph() { return Ws().m_pCurrentGraphWindow; }
    CFullSetupWindow* FullSetup() { return Ws().m_pSetupWindow->m_pFullSetupWindow; }
    template <class T>
    T* Cell(int row, int column)
    {
        // Null when the cell is empty or holds a widget of another class, so callers have to test
        // the result before they click.
        return qobject_cast<T*>(FullSetup()->Table()->cellWidget(row, column));
    }

    // Runs `open` and checks every window it shows: the dialogs it runs and
    // the windows it leaves open (then closed again); or, when it opened
    // none, the main window.
    QStringList Open(const std::function<void(Shell&)>& open)
    {
        QStringList problems;
        // Remembers what was visible before, so that the main window and anything else already
        // open is not taken for a window of this row.
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        int shown = 0;
        // Each dialog the opener runs comes here instead of waiting for a user. It is measured
        // while it is alive, then answered with Cancel or Rejected, so that the code behind it
        // changes nothing. The responder holds references to local variables and must be removed
        // before this method returns.
        Modal::SetResponder([&](QDialog* dialog) {
            ++shown;
            problems << Look(dialog);
            dialog->hide();
            return qobject_cast<QMessageBox*>(dialog) ? int(QMessageBox::Cancel) : int(QDialog::Rejected);
        });
        // The answer is read when the file dialog is asked for, not now, so an opener can set
        // m_FileAnswer as its first step.
        Modal::SetFileResponder([this](const QString&, const QString&, const QString&) { return m_FileAnswer; });
        open(*this);
        Modal::SetResponder(nullptr);
        Modal::SetFileResponder(nullptr);
        // Windows that are opened by a queued event appear only now and would be missed by the
        // loop below.
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.contains(w))
                continue;
            ++shown;
            problems << Look(w);
            w->hide();
        }
        // A row that opened no window of its own changed the main window.
        if (shown == 0)
            problems << Look(main.get());
        return problems;
    }

    // The widget as the user sees it: shown, laid out, painted once.
    static QStringList Look(QWidget* window)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("%s not exposed", window->metaObject()->className());
        // Gives layouts and delayed refits time to run; a text measured earlier could still have
        // its size from before the fitting.
        QTest::qWait(30);
        QCoreApplication::processEvents();
        // Only real windows are saved, under their object name or class name. Two windows with the
        // same name share one file, and the later one stays.
        if (!ScreenshotDir().isEmpty() && window->isWindow()) {
            const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                : window->objectName();
            window->grab().save(QDir(ScreenshotDir()).filePath(name + QStringLiteral(".png")));
        }
        return Problems(window);
    }

    static QString ScreenshotDir() { return qEnvironmentVariable("SV_LAYOUT_GRABS"); }

    // Puts both cursors on the first plot, at samples 1 and 6, by setting the fields directly. It
    // relies on the recorded series, which is plotted when the shell is built and has 101 samples.
    void PlaceCursors()
    {
        CGraphWindow* graph = Graph();
        graph->m_Cursor1Plot = 0;
        graph->m_Cursor1Sample = 1;
        graph->m_Cursor2Plot = 0;
        graph->m_Cursor2Sample = 6;
    }

    // The recorded series and one named as a sensor's measurement, in columns.
    void ShowSeriesInTable(CTableWindow* table)
    {
        if (!table)
            return;
        CDataManager& store = *Ws().DataStore();
        CDataFolder* run = store.FindFolderOfBranch(m_SeriesKey);
        const int key = store.CreateBranch(1, 0.01, 0, 0, run ? run->m_Id : 0);
        if (run)
            run->AddKey(key);
        CDataBranch* b = store.GetBranch(key);
        // Goes through the translators, so this title changes with the language under test: in
        // long words it is "Accelerationaccel". The recorded series keeps its plain name, so the
        // table shows a short and a long title side by side.
        b->m_Name = QCoreApplication::translate("CSensorInfo", "Acceleration", "Sensors List");
        b->m_Unit = QStringLiteral("m/s²");
        for (int i = 0; i <= 10; ++i)
            b->AddSample(i, 0.1 * i);
        table->AddColumn(m_SeriesKey, nullptr);
        table->AddColumn(key, nullptr);
        table->RefreshViews();
    }

    std::unique_ptr<MainWindow> main;
    QString m_FileAnswer;
    int m_SeriesKey = -1;

private:
    void AddRecordedSeries()
    {
        CDataManager& store = *Ws().DataStore();
        CDataFolder* run = store.CreateFolder();
        m_SeriesKey = store.CreateBranch(1, 0.01, 0, 0, run->m_Id);
        run->AddKey(m_SeriesKey);
        CDataBranch* b = store.GetBranch(m_SeriesKey);
        // A capacitor charging through a resistor: the set-up's one second
        // at 100 samples per second.
        b->m_Name = QStringLiteral("Voltage");
        b->m_Unit = QStringLiteral("V");
        // Gives 101 samples from 0 to 1 second with a time constant of 0.2 seconds: at i = 20 the
        // value is 5 * (1 - 1/e), about 3.16, and at i = 100 about 4.97. The curve therefore fills
        // the graph almost up to 5 without a jump.
        for (int i = 0; i <= 100; ++i)
            b->AddSample(i, 5.0 * (1.0 - std::exp(-i * 0.01 / 0.2)));
        Ws().m_pHistoryWindow->RebuildFromRuns(false);
        CPlotRecord record;
        record.key = m_SeriesKey;
        Graph()->AppendPlot(record);
        Graph()->DoAutoscale(false);
    }

    // Puts the kinds on ports 1, 2 and 3 in order of their measurement count, so that the set-up
    // table has rows of different height to lay out. The record is stored first and the window
    // updated from it afterwards.
    void ReportSensors()
    {
        CLogicManager* logic = main->m_pLogicManager;
        logic->m_pActiveLogger = &m_Logger;
        logic->m_Loggers[0] = &m_Logger;
        CSetupListsRecord record;
        const QList<int> kinds = SetupKinds(logic->m_SensorInfo);
        for (int i = 0; i < kinds.size(); ++i)
            record.m_PortEntries.append(qMakePair(i + 1, kinds.at(i)));
        record.m_nRateIndex = 9;
        record.m_nSampleCount = 100;
        Ws().m_pSetupWindow->GetSetupInfo()->SetLoggerSetup(record);
        Ws().m_pSetupWindow->updateSetupWindow(1);
    }

    FakeRunCommands m_Commands;
    CFakeLogger m_Logger;
};

using Opener = std::function<void(Shell&)>;
// The rows share one shell per language and normally run from top to bottom, but a single row can
// also be run alone. An opener must therefore put back what it changes and create what it needs.
struct WindowRow {
    const char* name;
    Opener open;
    const char* screenshot;  // the README's picture of the English main window, or null
};

// One row per window or dialog; a new one joins here.
const WindowRow Windows[] = {
    {"main window, Basic Tools tab", [](Shell& s) { s.main->m_pToolBarTabs->setCurrentIndex(0); }, "main-basic-tools"},
    {"main window, Work Space tab", [](Shell& s) { s.main->m_pToolBarTabs->setCurrentIndex(1); }, "main-work-space"},
    {"main window, Analysis tab", [](Shell& s) { s.main->m_pToolBarTabs->setCurrentIndex(2); }, "main-analysis"},
    {"about box", [](Shell& s) { s.Ws().onAbout(); }, nullptr},
    {"login dialog", [](Shell& s) { s.Ws().onEnableCosmarion(); }, nullptr},
    {"login dialog, logged in",
     [](Shell& s) {
         // The login is faked by setting the fields, with a long name to strain the label. The
         // flag is taken back and the thread stopped before the client goes out of scope.
         XMLRPC client(nullptr);
         client.m_bLoggedIn = true;
         client.m_DisplayName = QStringLiteral("Alexandra Vantorq-Musterfrau");
         CosmarionDialog dialog(&s.Ws(), &client);
         dialog.InitDialog();
         Modal::Exec(&dialog);
         client.m_bLoggedIn = false;
         client.StopThread();
     }, nullptr},
    {"firmware dialog",
     [](Shell& s) {
         // The folder and the file in it last until the lambda ends, so the dialog can read the
         // file. The answer is cleared afterwards, or later rows would be offered a file that is
         // gone.
         QTemporaryDir dir;
         s.m_FileAnswer = dir.filePath(QStringLiteral("tallyon_ver0412.bin"));
         QFile file(s.m_FileAnswer);
         file.open(QIODevice::WriteOnly);
         file.write(QByteArray(1024, '\x5a'));
         file.close();
         s.Ws().onFirmWareUpdate();
         s.m_FileAnswer.clear();
     }, nullptr},
    {"firmware progress and its end",
     [](Shell& s) {
         s.Ws().LoggerEnteredBootLoaderMode();
         s.Ws().LoggerBootLoaderProgUpdate(30, QObject::tr("Firmware file transfer...", "FW update"));
         Shell::Look(s.Ws().m_pProgressDialog);
         s.Ws().FirmwareUpdateFailed();
     }, nullptr},
    {"download dialog", [](Shell& s) { s.Ws().LoggerDownloadStarted(); }, nullptr},
    {"experiment-mode dialog", [](Shell& s) { s.Ws().OnExperimentModeButton(); }, nullptr},
    {"experiment-mode dialog, timing page",
     [](Shell& s) {
         s.main->SetExperimentMode(1);
         s.Ws().OnExperimentModeButton();
         // Goes back to mode 0, since the following rows use the same main window.
         s.main->SetExperimentMode(0);
     }, nullptr},
    {"full set-up window", [](Shell& s) { s.Ws().m_pSetupWindow->SetMode(1); }, nullptr},
    {"minimal set-up window", [](Shell& s) { s.Ws().m_pSetupWindow->SetMode(0); }, nullptr},
    {"trigger dialog",
     [](Shell& s) {
         s.Ws().m_pSetupWindow->SetMode(1);
         if (auto* cell = s.Cell<FullSetupTriggerColumn>(0, CFullSetupWindow::TriggerColumn))
             cell->SetButton()->click();
     }, nullptr},
    {"calibration dialogs",
     [](Shell& s) {
         s.Ws().m_pSetupWindow->SetMode(1);
         if (auto* cell = s.Cell<FullSetupCalibrateColumn>(0, CFullSetupWindow::CalibrateColumn)) {
             // click() does nothing on a disabled button, so the cell is enabled first. The two
             // clicks open two different dialogs, and both are measured within this one row.
             cell->setEnabled(true);
             cell->SetButton()->click();
             cell->SetSensorIndex(33);  // the drop counter has a dialog of its own
             cell->SetButton()->click();
         }
     }, nullptr},
    {"functions dialog", [](Shell& s) { s.Ws().onMathFunc(); }, nullptr},
    {"curve fit dialog", [](Shell& s) { s.Ws().onCurveFitFunc(); }, nullptr},
    {"statistics dialog",
     [](Shell& s) {
         s.PlaceCursors();
         StatisticsDialog dialog(&s.Ws(), &s.Ws());
         dialog.StartCalculation(s.m_SeriesKey, 1, 6);
         // The event loop runs until the progress bar is hidden, so the dialog is measured with
         // its results in it. On a timeout the macro marks the test as failed and leaves this
         // lambda, and the dialog is not shown.
         QTRY_VERIFY(dialog.m_pUi->progressBar->isHidden());
         Modal::Exec(&dialog);
     }, nullptr},
    {"averaging dialog",
     [](Shell& s) {
         s.PlaceCursors();
         s.Ws().onAveragingFunc();
     }, nullptr},
    {"timing wizard", [](Shell& s) { s.Ws().onPhotogateFunc(); }, nullptr},
    {"graph properties", [](Shell& s) { s.Graph()->OnProperties(); }, nullptr},
    {"annotation dialog",
     [](Shell& s) {
         s.PlaceCursors();
         s.Graph()->OnAddAnnotation();
     }, nullptr},
    {"table window",
     [](Shell& s) {
         s.Ws().onOpenTableWindow();
         s.ShowSeriesInTable(s.main->findChild<CTableWindow*>());
     }, nullptr},
    {"table print dialog",
     [](Shell& s) {
         // The table window is normally still there from the row above, but not when this row is
         // run alone.
         if (!s.main->findChild<CTableWindow*>())
             s.Ws().onOpenTableWindow();
         s.main->findChild<CTableWindow*>()->on_btn_print_clicked();
     }, nullptr},
    {"meters window", [](Shell& s) { s.Ws().onOpenMeterWindow(); }, nullptr},
    {"calculator window", [](Shell& s) { s.Ws().onOpenCalcWindow(); }, nullptr},
    {"notes window", [](Shell& s) { s.Ws().onOpenNotesWindow(); }, nullptr},
    {"video window", [](Shell& s) { s.Ws().onOpenVideoWindow(); }, nullptr},
    {"message box: firmware file refused",
     [](Shell& s) {
         QTemporaryDir dir;
         s.m_FileAnswer = dir.filePath(QStringLiteral("empty_ver0412.bin"));
         // The temporary file object creates the file and closes it at the end of the statement,
         // leaving it with a length of zero.
         QFile(s.m_FileAnswer).open(QIODevice::WriteOnly);
         s.Ws().onFirmWareUpdate();
         s.m_FileAnswer.clear();
     }, nullptr},
};

enum class Language { English, Translated, LongWords };
}  // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void programIcon();
    void fontsOfThePackageList();
    void textsFit_data();
    void textsFit();
    void longWordsLengthen();
    void fitRules_data();
    void fitRules();
    void refitAfterTextChange();

private:
    bool Switch(Language language, const QString& code);

    // The language and code below describe this shell, and Switch() compares them to decide
    // whether it can be kept. The translators are owned here because Qt only keeps pointers to the
    // installed ones.
    std::unique_ptr<Shell> m_pShell;
    Language m_Language = Language::English;
    QString m_Code;
    std::unique_ptr<QTranslator> m_pAppTranslator;
    std::unique_ptr<QTranslator> m_pQtTranslator;
};

void TestLayout::initTestCase()
{
    // Sends the standard paths to test folders, so that a run does not write into the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Startup::ApplyApplicationSettings();
}

void TestLayout::cleanupTestCase()
{
    // Members are destroyed in reverse order, which would remove the translators first and send a
    // language change to windows still open. Resetting the shell here keeps the order Switch()
    // uses.
    m_pShell.reset();
}

void TestLayout::programIcon()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(64, 64).toImage();
    // A QIcon does not enlarge its bitmaps, so the full 64 by 64 pixels show that the icon really
    // has an image of that size.
    QCOMPARE(image.size(), QSize(64, 64));
    // Drawn, not blank: the corners are clear, the middle is not.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(qAlpha(image.pixel(32, 32)) > 0);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("sciventa4"));
}

// The measures above hold on every machine only with the same fonts: CTest
// points fontconfig at tests/fonts/fonts.conf, which offers the fonts of
// fonts-dejavu-core and maps every other family to them.
void TestLayout::fontsOfThePackageList()
{
    QVERIFY2(qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QStringLiteral("tests/fonts/fonts.conf")),
             "run through CTest, which sets FONTCONFIG_FILE");
    QStringList families = QFontDatabase().families();
    families.sort();
    // (With the three generic names the toolkit lists beside them.)
    QCOMPARE(families, QStringList({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("DejaVu Serif"), QStringLiteral("Monospace"),
                                    QStringLiteral("Sans Serif"), QStringLiteral("Serif")}));
    // QFontInfo tells which font was really chosen, while QFont would only repeat the name asked
    // for.
    for (const char* asked : {"Arial", "Helvetica", "Helvetica [Cronyx]", "Sans Serif"})
        QCOMPARE(QFontInfo(QFont(QString::fromLatin1(asked), 10)).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
}

void TestLayout::longWordsLengthen()
{
    // The first text checks words next to a placeholder. The second has words inside a tag and an
    // entity, which would break the markup if they grew, so only "OK" and "Go" change, by one
    // letter each.
    QCOMPARE(LongWordsTranslator::Lengthen(QStringLiteral("Firmware Version: %1")),
             QStringLiteral("Firmwarefir Versionver: %1"));
    QCOMPARE(LongWordsTranslator::Lengthen(QStringLiteral("<p style=\"font-weight:600;\">OK &amp; Go</p>")),
             QStringLiteral("<p style=\"font-weight:600;\">OKo &amp; Gog</p>"));
}

// The fitting rules on one label placed by hand, 200 x 40 pixels, 12 pt.
void TestLayout::fitRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("oneLine");   // kept on one line
    QTest::addColumn<bool>("wraps");     // wraps when fitted
    QTest::addColumn<int>("smallerBy");  // 0: same size; 1: at most a fifth smaller; 2: more
    // Two rows use this text and differ only in whether it must stay on one line, so the
    // difference in outcome comes from that alone: wrapped at the full 12 points, or on one line
    // below 9.6.
    const QString wide = QStringLiteral("Transportmittel Fahrzeuge Zugang");
    QTest::newRow("fits as it is") << QStringLiteral("Sampling rate") << false << false << 0;
    QTest::newRow("a little too wide: a little smaller") << QStringLiteral("Sampling rate per second x") << false
                                                         << false << 1;
    QTest::newRow("far too wide: wraps") << wide << false << true << 0;
    QTest::newRow("far too wide, one line: much smaller") << wide << true << false << 2;
    QTest::newRow("a link: shrinks, never breaks")
        << QStringLiteral("<a href=\"https://www.vantorq-education.example\">www.vantorq-education.example/x</a>")
        << true << false << 2;
    QTest::newRow("one long word: smaller, on one line") << QStringLiteral("Geschwindigkeitsmessungsverfahren")
                                                          << false << false << 2;
}

void TestLayout::fitRules()
{
    QFETCH(QString, text);
    QFETCH(bool, oneLine);
    QFETCH(bool, wraps);
    QFETCH(int, smallerBy);
    QWidget window;
    window.resize(300, 100);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    auto* label = new QLabel(text, &window);
    label->setFont(font);
    label->setGeometry(10, 10, 200, 40);
    if (oneLine)
        TextFit::KeepOnOneLine(label);
    // The result is checked twice, by TextFit's own answer and by this file's separate measure, so
    // that a mistake in one does not hide in the other.
    QVERIFY(TextFit::FitLabel(label, oneLine ? TextFit::Way::ShrinkOnly : TextFit::Way::ShrinkThenWrap));
    QVERIFY(TextFit::Fits(label));
    QVERIFY2(LabelProblem(label).isEmpty(), qPrintable(LabelProblem(label)));
    QCOMPARE(label->wordWrap(), wraps);
    // Fitting may change the font and the wrapping but not the rectangle; the layout around the
    // label depends on that.
    QCOMPARE(label->geometry(), QRect(10, 10, 200, 40));
    // The limits in numbers: 12 exactly, from 9.6 to below 12, or below 9.6.
    const qreal size = label->font().pointSizeF();
    if (smallerBy == 0)
        QCOMPARE(size, 12.0);
    else if (smallerBy == 1)
        QVERIFY(size < 12.0 && size >= 12.0 * 0.8);
    else
        QVERIFY(size < 12.0 * 0.8);
    // A shorter text later gets the whole size back.
    label->setText(QStringLiteral("OK"));
    QVERIFY(TextFit::FitLabel(label));
    QCOMPARE(label->font().pointSizeF(), 12.0);
    // A font the window's own code sets later is the one fitted from then on.
    QFont bold = font;
    // The long text is first fitted in bold and then replaced by a short one. Coming back bold at
    // 12 points shows that the newly set font is the one restored, not the plain one from the
    // start.
    bold.setBold(true);
    label->setFont(bold);
    label->setText(text);
    TextFit::FitLabel(label, oneLine ? TextFit::Way::ShrinkOnly : TextFit::Way::ShrinkThenWrap);
    QVERIFY(label->font().bold());
    label->setText(QStringLiteral("OK"));
    TextFit::FitLabel(label);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 12.0);

    auto* button = new QPushButton(text, &window);
    button->setFont(font);
    button->setGeometry(10, 60, 80, 30);
    // Buttons draw plain text, so the row with markup is left out. A button cannot wrap, so it may
    // fail to fit, but only after its font has gone down to the smallest size allowed, and its own
    // size must stay the same.
    if (!text.startsWith(QLatin1Char('<'))) {
        QVERIFY(TextFit::FitButton(button) || button->font().pointSizeF() == TextFit::MinimumPointSize);
        QCOMPARE(button->size(), QSize(80, 30));
    }
}

// In a dialog, a text set while it shows is fitted before the user sees it.
void TestLayout::refitAfterTextChange()
{
    TextFit::KeepWindowsFitted();
    QDialog dialog;
    // The fixed size stops the dialog from growing to make room, so only the fitting can make the
    // longer text pass.
    dialog.setFixedSize(300, 120);
    auto* label = new QLabel(QStringLiteral("Ready"), &dialog);
    label->setGeometry(10, 10, 150, 20);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    label->setText(QStringLiteral("Firmware file transfer to the logger"));
    // The refit need not happen inside setText(), so the check is repeated while the event loop
    // runs.
    QTRY_VERIFY2(LabelProblem(label).isEmpty(), qPrintable(LabelProblem(label)));
    QCOMPARE(label->geometry(), QRect(10, 10, 150, 20));
}

// Brings up the shell for a language, or returns false if its translation cannot be used. The old
// shell goes first, then the old translators, then the new ones are installed and the new shell is
// built, so that its texts are created in the new language.
bool TestLayout::Switch(Language language, const QString& code)
{
    // After a failed load there is no shell, so the next row of the same language does not stop
    // here but tries again and fails as well.
    if (m_pShell && m_Language == language && m_Code == code)
        return true;
    m_pShell.reset();
    if (m_pAppTranslator)
        QCoreApplication::removeTranslator(m_pAppTranslator.get());
    if (m_pQtTranslator)
        QCoreApplication::removeTranslator(m_pQtTranslator.get());
    m_pAppTranslator.reset();
    m_pQtTranslator.reset();
    m_Language = language;
    m_Code = code;
    if (language == Language::Translated) {
        m_pAppTranslator.reset(new QTranslator);
        // A file that loads but holds no messages counts as a failure; otherwise the whole
        // language would be tested in English and pass without saying so.
        if (!m_pAppTranslator->load(QDir(ProgramDir()).filePath(QStringLiteral("sciventa_") + code))
            || m_pAppTranslator->isEmpty())
            return false;
        m_pQtTranslator.reset(new QTranslator);
        // Qt's own translation is optional, and a machine without it still runs the test. Qt asks
        // the translator installed last first, so the program's texts, installed after this, win
        // where both have an answer.
        if (m_pQtTranslator->load(QStringLiteral("qt_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_pQtTranslator.get());
        QCoreApplication::installTranslator(m_pAppTranslator.get());
    } else if (language == Language::LongWords) {
        m_pAppTranslator.reset(new LongWordsTranslator);
        QCoreApplication::installTranslator(m_pAppTranslator.get());
    }
    m_pShell.reset(new Shell);
    return true;
}

void TestLayout::textsFit_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("window");
    // Every translation, German among them for its long words, and a made-up
    // language that lengthens every word.
    const QList<QPair<const char*, Language>> languages = {
        {"en", Language::English}, {"de", Language::Translated}, {"ru", Language::Translated},
        {"lt", Language::Translated}, {"fr", Language::Translated}, {"cs", Language::Translated},
        {"sk", Language::Translated}, {"pl", Language::Translated}, {"long words", Language::LongWords}};
    // The windows form the inner loop, so all rows of a language follow each other and the shell
    // is built once per language. With the loops swapped nearly every row would build a new one.
    // The row stores an index and an int, as these need no registration as column types.
    for (const auto& language : languages)
        for (int i = 0; i < int(sizeof(Windows) / sizeof(Windows[0])); ++i)
            QTest::addRow("%s: %s", language.first, Windows[i].name)
                << int(language.second) << QString::fromLatin1(language.first) << i;
}

void TestLayout::textsFit()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(int, window);
    QVERIFY2(Switch(Language(language), code), "the translation file holds no translations");
    // The result is kept and checked only at the end, so that the pictures are saved for a row
    // with cut texts too.
    const QStringList problems = m_pShell->Open(Windows[window].open);
    // With SV_LAYOUT_GRABS set, the workspace as each row leaves it, for a person to look at.
    if (!Shell::ScreenshotDir().isEmpty()) {
        QString name = QString::fromLatin1(Windows[window].name);
        // Each run of other characters becomes one hyphen, so "main window, Basic Tools tab" is
        // saved as "main-main-window-Basic-Tools-tab.png". The language is not part of the name,
        // so a later language replaces the picture.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        m_pShell->main->grab().save(QDir(Shell::ScreenshotDir()).filePath(QStringLiteral("main-") + name + QStringLiteral(".png")));
    }
    // scripts/screenshots.sh collects the README's pictures from here.
    const QString shots = qEnvironmentVariable("SV_SCREENSHOT_DIR");
    // Only English rows that name a picture are saved here, and a picture that cannot be written
    // fails the test.
    if (!shots.isEmpty() && Windows[window].screenshot && Language(language) == Language::English)
        QVERIFY(m_pShell->main->grab().save(
            QDir(shots).filePath(QString::fromLatin1(Windows[window].screenshot) + QStringLiteral(".png"))));
    // All problems of the row are joined into one message, so a single run shows everything there
    // is to correct in that window.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
