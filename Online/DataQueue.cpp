#include "Online/DataQueue.h"

#include "Base/HandOver.h"
#include "Base/Lock.h"
#include "Core/Data/DataManager.h"
#include "Online/XMLRPC.h"
#include "Online/XmlRpcValue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <charconv>
#include <climits>

XMLStartPacket::~XMLStartPacket()
{
    // Overwritten in place before the memory goes back.
    m_Password.fill(QChar(0));
}

namespace {
QString SeriesGoneText()
{
    return QCoreApplication::translate("XMLRPC", "a series of the upload no longer exists");
}

// The first `count` values as printf's "%g" writes them (six significant
// digits, a point, no grouping), joined with ",". `buffer` is reused.
QString SampleTexts(const QList<double>& values, int count, QByteArray* buffer)
{
    constexpr int MaxText = 32;
    buffer->resize(count * MaxText);
    char* out = buffer->data();
    char* const end = out + buffer->size();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            *out++ = ',';
        const std::to_chars_result r = std::to_chars(out, end, values.at(i), std::chars_format::general, 6);
        out = r.ptr;
    }
    return QString::fromLatin1(buffer->constData(), int(out - buffer->constData()));
}

void FreePacket(XMLPacket* p)
{
    if (p->m_nType == 3)
        delete static_cast<XMLStartPacket*>(p);
    else if (p->m_nType == 4)
        delete static_cast<XMLDataPacket*>(p);
    else
        delete p;
}
}  // namespace

bool XMLDataPacket::ReserveSamples(int channelCount)
{
    if (!m_pSamples) {
        m_pSamples = new QVector<QStringList>(qMax(0, channelCount));
    } else {
        for (QStringList& list : *m_pSamples)
            list.clear();
    }
    return true;
}

bool CopySeriesValues(const CDataManager& store, int key, int from, int count, QList<double>* values)
{
    // The series list's lock is held for the copy: a series is unlinked
    // under it before it is freed, so it cannot go away while it is read.
    CLock lock(store.m_Branches.Mutex());
    for (CDataBranch* b : store.m_Branches.LockedList()) {
        if (b && b->m_Key == key) {
            b->CopyRange(from, count, nullptr, values);
            return true;
        }
    }
    return false;
}

int SeriesValueCount(const CDataManager& store, int key)
{
    CLock lock(store.m_Branches.Mutex());
    for (CDataBranch* b : store.m_Branches.LockedList())
        if (b && b->m_Key == key)
            return b->Count();
    return -1;
}

CDataQueue::CDataQueue(XMLRPC* owner, QObject* parent) : QObject(parent), m_pOwner(owner)
{
    connect(this, SIGNAL(ValidateUser()), owner, SLOT(onValidateUser()));
    connect(this, SIGNAL(StartExperiement(XMLStartPacket*)), owner, SLOT(onStart(XMLStartPacket*)));
    connect(this, SIGNAL(SendReading(XMLDataPacket*)), owner, SLOT(onSendReading(XMLDataPacket*)));
    connect(this, SIGNAL(EndExperiement(XMLPacket*)), owner, SLOT(onEnd(XMLPacket*)));
}

CDataQueue::~CDataQueue()
{
    Clear();
    delete m_pUnfinished;
}

void CDataQueue::Add(XMLPacket* packet)
{
    if (!packet)
        return;
    packet->m_nSession = m_nSession;
    switch (packet->m_nType) {
    case 0:
        // A login check is not part of any upload: it neither waits for the
        // call in flight nor touches the upload in progress.
        FreePacket(packet);
        QMetaObject::invokeMethod(m_pOwner, "onValidateUser", Qt::QueuedConnection);
        return;
    case 3:
    case 4:
    case 5:
        Enqueue(packet);
        return;
    case 6:
        FreePacket(packet);
        Stop();
        return;
    default:
        FreePacket(packet);
        return;
    }
}

void CDataQueue::Enqueue(XMLPacket* packet)
{
    {
        CLock lock(&m_ListMutex);
        m_Packets.append(packet);
    }
    m_pOwner->WakeWorker();
}

XMLPacket* CDataQueue::TakeFirst()
{
    CLock lock(&m_ListMutex);
    return m_Packets.isEmpty() ? nullptr : m_Packets.takeFirst();
}

void CDataQueue::Clear()
{
    QList<XMLPacket*> gone;
    {
        CLock lock(&m_ListMutex);
        gone.swap(m_Packets);
    }
    for (XMLPacket* p : gone)
        FreePacket(p);
}

void CDataQueue::Stop()
{
    {
        CLock lock(&m_ListMutex);
        // A new session: whatever the worker cuts or has handed over for
        // the old one is dropped. The queue may go on with the next upload;
        // its calls go out after the old session's last one has its answer
        // (the client posts them in turn).
        ++m_nSession;
        m_bInProgress = false;
        m_bFinishLive = false;
        m_bActive = true;
        m_ExperimentId.clear();
    }
    Clear();
    m_pOwner->WakeWorker();
}

bool CDataQueue::HasWork() const
{
    if (!m_bActive)
        return false;
    if (m_bInProgress)
        return true;
    CLock lock(&m_ListMutex);
    return !m_Packets.isEmpty();
}

int CDataQueue::WaitingCount() const
{
    CLock lock(&m_ListMutex);
    return m_Packets.size();
}

void CDataQueue::SetExperimentId(const QString& id)
{
    CLock lock(&m_ListMutex);
    m_ExperimentId = id;
}

QString CDataQueue::ExperimentId() const
{
    CLock lock(&m_ListMutex);
    return m_ExperimentId;
}

void CDataQueue::Process()
{
    while (m_bActive && !m_pOwner->Quitting()) {
        XMLPacket* p = nullptr;
        if (m_bInProgress) {
            p = m_pUnfinished;
            m_pUnfinished = nullptr;
            if (!p) {
                m_bInProgress = false;
                continue;
            }
        } else {
            delete m_pUnfinished;
            m_pUnfinished = nullptr;
            p = TakeFirst();
            if (!p)
                return;
        }
        if (p->m_nSession != m_nSession) {
            FreePacket(p);
            continue;
        }
        switch (p->m_nType) {
        case 3: {
            auto* start = static_cast<XMLStartPacket*>(p);
            m_bInProgress = false;
            m_nDeclared = start->m_nSamples;
            m_nNextSample = 0;
            bool current = false;
            {
                // Handed over under the lock that Stop takes: a packet of an
                // ended session never leaves.
                CLock lock(&m_ListMutex);
                current = p->m_nSession == m_nSession;
                if (current) {
                    m_bActive = false;
                    HandOver::Released(start);  // handed over to the client (DropStale)
                    emit StartExperiement(start);
                }
            }
            if (current)
                return;
            FreePacket(p);
            continue;
        }
        case 4:
            CutChunk(static_cast<XMLDataPacket*>(p));
            return;
        case 5: {
            bool current = false;
            {
                CLock lock(&m_ListMutex);
                current = p->m_nSession == m_nSession;
                if (current) {
                    if (p->m_bLive)
                        m_bFinishLive = false;
                    m_bInProgress = false;
                    m_bActive = false;
                    HandOver::Released(p);  // handed over to the client (DropStale)
                    emit EndExperiement(p);
                }
            }
            if (current)
                return;
            FreePacket(p);
            continue;
        }
        default:
            FreePacket(p);
            continue;
        }
    }
}

void CDataQueue::CutChunk(XMLDataPacket* p)
{
    const quint32 session = p->m_nSession;
    m_bInProgress = true;
    const int channels = qMax(0, int(p->m_nChannelCount));
    p->ReserveSamples(channels);
    QVector<QStringList>& samples = *p->m_pSamples;

    CDataManager* store = m_pOwner->DataStore();
    QElapsedTimer clock;
    clock.start();
    int taken = 0;
    bool ended = false;
    QString failure;
    // A live run set up without a number of samples ends with the run alone.
    const bool bounded = m_nDeclared > 0 || (m_nDeclared == 0 && !p->m_bLive);
    QVector<QList<double>> block(channels);
    QByteArray text;
    // Copied in blocks so that no series lock is held for long.
    constexpr int BlockSamples = 2000;

    for (;;) {
        if (m_pOwner->Quitting() || m_nSession != session || !m_bInProgress)
            break;
        if (clock.elapsed() >= ChunkBudgetMs || taken >= MaxChunkSamples)
            break;
        const int next = m_nNextSample;
        if (bounded && next >= m_nDeclared) {
            ended = true;
            break;
        }
        // A sample goes out only when every channel holds it.
        int available = INT_MAX;
        for (int c = 0; c < channels && failure.isEmpty(); ++c) {
            const int n = store ? SeriesValueCount(*store, p->m_DataKeys.value(c, -1)) : -1;
            if (n < 0)
                failure = SeriesGoneText();
            available = qMin(available, n);
        }
        if (!failure.isEmpty())
            break;
        if (channels == 0)
            available = next;
        if (bounded)
            available = qMin(available, m_nDeclared);
        if (available > next) {
            int count = qMin(qMin(available - next, MaxChunkSamples - taken), BlockSamples);
            for (int c = 0; c < channels && failure.isEmpty(); ++c) {
                if (!CopySeriesValues(*store, p->m_DataKeys.at(c), next, count, &block[c]))
                    failure = SeriesGoneText();
                else
                    count = qMin(count, block[c].size());
            }
            if (!failure.isEmpty())
                break;
            // Each block of a channel becomes one run of texts joined with
            // ","; the runs joined with "," again make the channel's text.
            for (int c = 0; c < channels; ++c)
                samples[c].append(SampleTexts(block[c], count, &text));
            taken += count;
            m_nNextSample = next + count;
            continue;
        }
        if (!p->m_bLive || m_bFinishLive) {
            ended = true;
            break;
        }
        m_pOwner->WaitForData(PollMs);
    }

    p->m_nSampleCount = taken;
    p->m_Failure = failure;
    if (failure.isEmpty()) {
        QVariantList texts;
        texts.reserve(channels);
        for (const QStringList& list : samples)
            texts.append(list.join(QLatin1Char(',')));
        p->m_Body = XmlRpc::WriteCall(QStringLiteral("SendReading"),
                                      {ExperimentId(), taken, texts});
    }
    // The chunk's texts are in the body now; the lists go with the packet.
    bool current = false;
    {
        CLock lock(&m_ListMutex);
        current = m_nSession == session && !m_pOwner->Quitting();
        if (current) {
            if (ended || !failure.isEmpty())
                m_bInProgress = false;
            if (m_bInProgress) {
                auto* more = new XMLDataPacket;
                more->m_nChannelCount = p->m_nChannelCount;
                more->m_DataKeys = p->m_DataKeys;
                more->m_bLive = p->m_bLive;
                more->m_nSession = session;
                m_pUnfinished = more;
            }
            m_bActive = false;
            HandOver::Released(p);  // handed over to the client (DropStale)
            emit SendReading(p);
        }
    }
    if (!current)
        delete p;
}
