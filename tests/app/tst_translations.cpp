// The translation files against the code and against themselves.
//
// Structural checks always hold: the committed files carry exactly the texts
// the code has, every catalogue lookup is extracted, and whatever is
// translated keeps its placeholders, accelerators and plural forms.
// So is completeness: nothing unfinished, nothing left equal to its English
// source unless listed, Russian in Cyrillic.
#include "Core/Sensors/SensorCatalogueData.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Each code is used in the file name sciventa_<code>.ts, as the start of the language attribute
// that entries() expects, and as the name of a test row.
const char* const Codes[] = {"en", "ru", "de", "lt", "fr", "cs", "sk", "pl"};

// Path relative to the source directory. filesMatchTheCode() runs it, and the failure messages
// quote it as the command to run.
const QString UpdateCommand = QStringLiteral("scripts/update-translations.sh");

// One entry of a .ts file. A plain message has at most one string in forms; a plural one has a
// string for each numerusform element, empty ones included.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;  // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;

    // Identity of an entry when two files are compared. The plural mark is part of it, so a text
    // that turns from plain to plural shows up both as missing and as no longer in the code.
    QString Key() const
    {
        return context + QLatin1String(" | ") + source + QLatin1String(" | ") + comment +
               (numerus ? QLatin1String(" | plural") : QLatin1String(""));
    }
    // One filled form is enough, so a half-filled plural counts as translated; entries() reports
    // its empty forms one by one.
    bool Translated() const
    {
        for (const QString& f : forms) {
            if (!f.isEmpty())
                return true;
        }
        return false;
    }
};

// An empty error means the file was read to its end. After an XML error, messages still holds
// whatever came before it, so callers should look at error first.
struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

// Reads the file in one forward pass, acting on start elements only. The context name and the
// current message carry over from element to element, because a message takes its context from the
// name element read before it.
TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Points into the list, so it is set anew right after each append and never used across one.
    Message* current = nullptr;  // the message being read, owned by ts.messages
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("context")) {
            // Without this reset the name of a second context would be skipped, as a name counts
            // only while no message is open, and its messages would be filed under the first
            // context.
            current = nullptr;
        } else if (name == QLatin1String("name") && !current) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            ts.messages.append(Message());
            current = &ts.messages.last();
            current->context = context;
            current->numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (current && name == QLatin1String("source")) {
            current->source = xml.readElementText();
        } else if (current && name == QLatin1String("comment")) {
            current->comment = xml.readElementText();
        } else if (current && name == QLatin1String("translation")) {
            current->type = xml.attributes().value(QLatin1String("type")).toString();
            // The translation of a plural message holds numerusform child elements, and
            // readElementText() raises an error when it meets a child. So nothing is read here,
            // and the loop picks up the forms as it goes on.
            if (!current->numerus)
                current->forms << xml.readElementText();
        } else if (current && name == QLatin1String("numerusform")) {
            current->forms << xml.readElementText();
        }
    }
    // Malformed XML also ends the loop, since atEnd() turns true on an error; only this check
    // tells it from a proper end of file.
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

QString TranslationsDir() { return QStringLiteral(SV_SOURCE_DIR "/translations"); }

QString TsPath(const QString& dir, const QString& code)
{
    return QDir(dir).filePath(QStringLiteral("sciventa_") + code + QStringLiteral(".ts"));
}

// Plural forms each language's rules ask for.
int PluralForms(const QString& code)
{
    // The other codes in use, en, de and fr, have two forms. A new language with any other count
    // than two has to be added here, or entries() will ask for the wrong number.
    static const QSet<QString> three = {QStringLiteral("ru"), QStringLiteral("lt"), QStringLiteral("cs"),
                                        QStringLiteral("sk"), QStringLiteral("pl")};
    return three.contains(code) ? 3 : 2;
}

// Lines "<code or *>\t<source>"; '#' starts a comment line. "\n" and "\t" in
// the source stand for a line break and a tab.
QMap<QString, QSet<QString>> ReadIdenticalOk(QString* error)
{
    // Maps a language code, or "*" for all languages, to the sources that may stay as they are. A
    // malformed line sets the error and is skipped, and reading goes on; with several such lines
    // the last one is reported.
    QMap<QString, QSet<QString>> allowed;
    QFile file(QDir(TranslationsDir()).filePath(QStringLiteral("identical-ok.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("translations/identical-ok.txt is missing");
        return allowed;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        QString line = QString::fromUtf8(file.readLine());
        // Only the line break goes. Spaces at the end stay part of the source, as the later
        // comparison is exact.
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        // Zero is refused along with -1: a line that begins with a tab names no language.
        if (tab <= 0) {
            *error = QStringLiteral("identical-ok.txt line %1 has no tab: %2").arg(number).arg(line);
            continue;
        }
        QString source = line.mid(tab + 1);
        source.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        allowed[line.left(tab)].insert(source);
    }
    return allowed;
}

QStringList Placeholders(const QString& text)
{
    // Matches %1 to %99, %n and their localised forms %L1 and %Ln. The second digit is taken when
    // there is one, so "%12" is one placeholder and not %1 followed by a 2.
    static const QRegularExpression re(QStringLiteral("%(L?[1-9][0-9]?|n|Ln)"));
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // Duplicates and order are dropped because a translation may repeat or rearrange its
    // arguments: "%2 of %1" and "%1: %2" both give %1 %2.
    found.removeDuplicates();
    found.sort();
    return found;
}

// Accelerator marks; "&&" is a literal ampersand.
int Accelerators(QString text)
{
    // Literal ampersands must go before counting: "Save && &Exit" has three '&' but one
    // accelerator.
    text.remove(QLatin1String("&&"));
    return text.count(QLatin1Char('&'));
}

// A single character from the range U+0400 to U+04FF is enough, so a Russian text may mix in Latin
// unit names or product terms.
bool HasCyrillic(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

// Two Latin letters in a row make a word. "<b>5 V</b>" has none once the tags are gone, while "5
// mA" has one. entries() asks for Cyrillic only where the source has a word.
bool HasWord(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));  // markup is no word
    return plain.contains(word);
}

// Records every lookup and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* comment, int n) const override
    {
        Q_UNUSED(n);
        // A null comment is stored as an empty one, so that the key equals the one built from a
        // listing or a .ts entry without a comment.
        lookups.insert(QString::fromUtf8(context) + QLatin1String(" | ") + QString::fromUtf8(source) +
                       QLatin1String(" | ") + QString::fromUtf8(comment ? comment : ""));
        // A null string tells Qt that this translator has no answer, so the caller ends up with
        // the source text and the catalogue is built as usual.
        return QString();
    }
    // The base class calls itself empty while no file is loaded; this one does its work without a
    // file.
    bool isEmpty() const override { return false; }
    mutable QSet<QString> lookups;
};

// Written out as UTF-8, not as \u escapes: the extraction reads an escape
// followed by a hex digit wrongly ("\u00B125V").
QString CLiteral(const QString& text)
{
    QString out = text;
    // Backslashes come first. The other way round, the backslash put before a quote would itself
    // be doubled and the quote would end the literal.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Long lists go to the log whole; the failure message itself is cut short.
#define FAIL_WITH_LIST(list, headline)                                              \
    do {                                                                            \
        qWarning().noquote() << (list).join(QLatin1Char('\n'));                   \
        QFAIL(qPrintable(QStringLiteral("%1 (%2, listed above)").arg(headline).arg((list).size()))); \
    } while (false)

}  // namespace

// Two slots compare the files with the code and two check each language's file by itself. The
// latter run once for each code and share the rows of entries_data().
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filesMatchTheCode();
    void catalogueTextsAreListed();
    void entries_data();
    void entries();
    void lreleaseFindsNothingUnfinished_data() { entries_data(); }
    void lreleaseFindsNothingUnfinished();
};

// Runs the update script on copies in a temporary directory and compares the entries it leaves
// there with the committed ones, so the committed files are only read.
void TestTranslations::filesMatchTheCode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* code : Codes)
        QVERIFY(QFile::copy(TsPath(TranslationsDir(), QLatin1String(code)), TsPath(dir.path(), QLatin1String(code))));
    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to the inherited environment rather than replacing it, so bash and the script still
    // find PATH; the variable names the lupdate that the build was set up with.
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(SV_LUPDATE));
    update.setProcessEnvironment(env);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"), {QStringLiteral(SV_SOURCE_DIR "/") + UpdateCommand, dir.path()});
    // Fails both when bash cannot be started and when the script takes longer than two minutes.
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitCode() == 0, update.readAll().constData());

    QStringList problems;
    for (const char* code : Codes) {
        const TsFile committed = ReadTs(TsPath(TranslationsDir(), QLatin1String(code)));
        const TsFile fresh = ReadTs(TsPath(dir.path(), QLatin1String(code)));
        QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
        QVERIFY2(fresh.error.isEmpty(), qPrintable(fresh.error));
        // Compared in both directions: a reworded source gives one missing entry and one no longer
        // in the code, in each file that holds it.
        QSet<QString> have, want;
        for (const Message& m : committed.messages)
            have.insert(m.Key());
        for (const Message& m : fresh.messages)
            want.insert(m.Key());
        for (const QString& key : want - have)
            problems << QStringLiteral("%1: missing: %2").arg(QLatin1String(code), key);
        for (const QString& key : have - want)
            problems << QStringLiteral("%1: no longer in the code: %2").arg(QLatin1String(code), key);
    }
    // Sets come in no fixed order; sorting keeps the report the same from run to run and groups it
    // by language.
    problems.sort();
    if (!problems.isEmpty())
        FAIL_WITH_LIST(problems, QStringLiteral("The translation files and the code disagree: run %1 and translate "
                                                "the new entries in the seven languages")
                                     .arg(UpdateCommand));
}

// The catalogue's texts are data the extraction cannot follow: the listing
// in SensorCatalogue.cpp must hold exactly what the build looks up.
void TestTranslations::catalogueTextsAreListed()
{
    // The recorder is in place before the catalogue is constructed and stays until it is deleted,
    // so lookups made at any point of its life are caught.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    auto* catalogue = new CSensorInfo;
    catalogue->BuildSensorsList();
    catalogue->FixUnicodeUnits();
    delete catalogue;
    QCoreApplication::removeTranslator(&recorder);

    QSet<QString> listed;
    for (int i = 0; i < SensorCatalogue::kListedTextCount; ++i) {
        const SensorCatalogue::ListedText& t = SensorCatalogue::kListedTexts[i];
        listed.insert(QString::fromUtf8(t.context) + QLatin1String(" | ") + QString::fromUtf8(t.text.source) +
                      QLatin1String(" | ") + QString::fromUtf8(t.text.comment));
    }
    // And the extraction read each of them as the program spells it.
    QSet<QString> extracted;
    // One file stands for all, as filesMatchTheCode() checks each against the code. The English
    // one would not do, since it holds plural entries only. The keys leave out the plural mark
    // because the recorded lookups have none.
    for (const Message& m : ReadTs(TsPath(TranslationsDir(), QStringLiteral("ru"))).messages)
        extracted.insert(m.context + QLatin1String(" | ") + m.source + QLatin1String(" | ") + m.comment);
    QStringList notExtracted = (recorder.lookups - extracted).values();
    notExtracted.sort();
    // With the listing right, the only thing left to go wrong is the extraction. Otherwise the
    // report below is built, and the test fails in any case.
    if (listed == recorder.lookups) {
        if (!notExtracted.isEmpty())
            FAIL_WITH_LIST(notExtracted, QStringLiteral("Catalogue texts not in translations/sciventa_ru.ts: run %1")
                                             .arg(UpdateCommand));
        return;
    }
    // The listing as it should read, ready to paste.
    QStringList all = recorder.lookups.values();
    all.sort();
    QStringList lines;
    for (const QString& key : all) {
        const QStringList parts = key.split(QStringLiteral(" | "));
        lines << QStringLiteral("    {%1, QT_TRANSLATE_NOOP3(%1, %2, %3)},")
                     .arg(CLiteral(parts.at(0)), CLiteral(parts.at(1)), CLiteral(parts.value(2)));
    }
    QStringList extra = (listed - recorder.lookups).values();
    QStringList missing = (recorder.lookups - listed).values();
    extra.sort();
    missing.sort();
    const QStringList report = QStringList{QStringLiteral("Looked up but not listed:")} + missing +
                               QStringList{QStringLiteral("Listed but never looked up:")} + extra +
                               QStringList{QStringLiteral("kListedTexts in Core/Sensors/SensorCatalogue.cpp should read:")} +
                               lines;
    FAIL_WITH_LIST(report, QStringLiteral("The catalogue's listing and its lookups disagree: correct the listing, "
                                          "then run %1")
                               .arg(UpdateCommand));
}

void TestTranslations::entries_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : Codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslations::entries()
{
    QFETCH(QString, code);
    const TsFile ts = ReadTs(TsPath(TranslationsDir(), code));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The file must name a country too: "ru_RU" passes for ru, a bare "ru" does not.
    QVERIFY2(ts.language.startsWith(code + QLatin1Char('_')), qPrintable(ts.language));
    const bool english = code == QLatin1String("en");
    QString listError;
    const QMap<QString, QSet<QString>> identicalOk = ReadIdenticalOk(&listError);
    QVERIFY2(listError.isEmpty(), qPrintable(listError));
    // A code without lines of its own yields an empty set here, so only the "*" lines apply to it.
    auto mayStayEnglish = [&](const QString& source) {
        return identicalOk.value(code).contains(source) || identicalOk.value(QStringLiteral("*")).contains(source);
    };

    // Faults are broken entries, incomplete ones merely lack work. Faults are reported first and
    // end the test, so the incomplete list shows only once there are none.
    QStringList faults;
    QStringList incomplete;
    for (const Message& m : ts.messages) {
        const QString where = m.Key();
        // The extraction reads "\u00B125" as one character far beyond any the
        // program uses: such a source no longer matches the program's lookup.
        for (QChar c : m.source) {
            // Surrogates lie above the limit as well but are let through, as they are halves of a
            // valid character beyond U+FFFF.
            if (c.unicode() >= 0x3000 && !c.isSurrogate()) {
                faults << QStringLiteral("source misread (write the character itself, not a \\u escape before a "
                                         "hex digit): %1").arg(where);
                break;
            }
        }
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            faults << QStringLiteral("%1 entry: %2").arg(m.type, where);
        if (english && !m.numerus)
            faults << QStringLiteral("non-plural entry in the English file: %1").arg(where);
        // Entries with no text at all are left out here; they are reported as unfinished just
        // below.
        if (m.numerus && m.Translated() && m.forms.size() != PluralForms(code))
            faults << QStringLiteral("%1 plural forms, %2 wanted: %3").arg(m.forms.size()).arg(PluralForms(code)).arg(where);
        // An entry marked unfinished that does have text is reported and still goes through the
        // checks below; only one without text is skipped.
        if (!m.Translated() || m.type == QLatin1String("unfinished")) {
            incomplete << QStringLiteral("unfinished: %1").arg(where);
            if (!m.Translated())
                continue;
        }
        for (const QString& form : m.forms) {
            if (form.isEmpty()) {
                incomplete << QStringLiteral("empty plural form: %1").arg(where);
                continue;
            }
            // Holds for each plural form by itself, so a singular form may not drop the %n of its
            // source.
            if (Placeholders(form) != Placeholders(m.source))
                faults << QStringLiteral("placeholders %1 instead of %2: %3 -> %4")
                              .arg(Placeholders(form).join(QLatin1Char(' ')),
                                   Placeholders(m.source).join(QLatin1Char(' ')), where, form);
            if (Accelerators(form) != Accelerators(m.source))
                faults << QStringLiteral("%1 '&' instead of %2: %3 -> %4")
                              .arg(Accelerators(form)).arg(Accelerators(m.source)).arg(where, form);
        }
        // A text without letters (numbers, symbols, placeholders) may stay as it is.
        if (english || mayStayEnglish(m.source) || !m.source.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;
        // Plural entries are not compared with their source, but Russian ones still go on to the
        // Cyrillic check. An unchanged Russian text is reported once, as the same, and not again
        // for its letters.
        if (!m.numerus && m.forms.value(0) == m.source)
            incomplete << QStringLiteral("same as the source (list it in identical-ok.txt if right): %1").arg(where);
        else if (code == QLatin1String("ru") && HasWord(m.source)) {
            for (const QString& form : m.forms) {
                if (!HasCyrillic(form)) {
                    incomplete << QStringLiteral("no Cyrillic letter: %1 -> %2").arg(where, form);
                    break;
                }
            }
        }
    }
    if (!faults.isEmpty())
        FAIL_WITH_LIST(faults, code + QStringLiteral(": faulty entries"));
    if (!incomplete.isEmpty())
        FAIL_WITH_LIST(incomplete, code + QStringLiteral(": incomplete entries"));
}

// Lets lrelease judge the file as well, independently of ReadTs(). The compiled result goes to a
// temporary directory and is thrown away.
void TestTranslations::lreleaseFindsNothingUnfinished()
{
    QFETCH(QString, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(SV_LRELEASE),
                   {TsPath(TranslationsDir(), code), QStringLiteral("-qm"), QDir(dir.path()).filePath(QStringLiteral("x.qm"))});
    QVERIFY(lrelease.waitForFinished(60000));
    const QString output = QString::fromUtf8(lrelease.readAll());
    QVERIFY2(lrelease.exitCode() == 0, qPrintable(output));
    static const QRegularExpression counts(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"));
    static const QRegularExpression ignored(QStringLiteral("Ignored (\\d+) untranslated"));
    const QRegularExpressionMatch c = counts.match(output);
    // The counts are taken from the tool's printed summary, so output without that wording fails
    // the test instead of passing as zero unfinished.
    QVERIFY2(c.hasMatch(), qPrintable(output));
    int unfinished = c.captured(2).toInt();
    const QRegularExpressionMatch i = ignored.match(output);
    // The line about ignored texts may be absent, which adds nothing. "(10 finished and 1
    // unfinished)" with "Ignored 2 untranslated" makes 3.
    if (i.hasMatch())
        unfinished += i.captured(1).toInt();
    QVERIFY2(unfinished == 0, qPrintable(output));
}

// Creates a QCoreApplication, which the translator calls and QProcess rely on, and needs no
// display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
