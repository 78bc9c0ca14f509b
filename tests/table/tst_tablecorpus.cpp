#include "CorpusReplay.h"
#include "fuzz/table_fuzz.h"

// The table block seeds through the readers.
class TestTableCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay() { ReplayCorpus(QStringLiteral(SV_TABLE_CORPUS), 3, TableFuzzOne); }
};

QTEST_MAIN(TestTableCorpus)
#include "tst_tablecorpus.moc"
