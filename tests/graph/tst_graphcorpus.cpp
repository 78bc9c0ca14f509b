#include "CorpusReplay.h"
#include "fuzz/graph_fuzz.h"

// The graph block seeds through the readers.
class TestGraphCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay() { ReplayCorpus(QStringLiteral(SV_GRAPH_CORPUS), 4, GraphFuzzOne); }
};

QTEST_MAIN(TestGraphCorpus)
#include "tst_graphcorpus.moc"
