#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class QTimer;

class CAnalogMeter;
class CBarMeter;
class CColorMeter;
class CDataManager;
class CDigitalMeter;
class CSensorInfo;

// The meters window's drawing area: the newest value of one series as the
// current meter kind (0 analog, 1 bar, 2 colour, 3 digital), on the largest
// background that fits. The series is held by key and looked up at each use,
// so a deleted series or an emptied store leaves nothing dangling. GUI thread.
class CMetersView : public QWidget
{
    Q_OBJECT
public:
    enum MeterKind { Analog = 0, Bar = 1, Colour = 2, Digital = 3 };
    enum SizeClass { Small = 0, Medium = 1, Large = 2 };
    static constexpr int VideoTrackKind = 0x5002;
    static constexpr double NoValueMark = -9999999.0;

    explicit CMetersView(QWidget* parent = nullptr);

    // Where series are looked up and where sensor ranges come from; not owned.
    void SetDataStore(CDataManager* store) { m_pDataStore = store; }
    void SetCatalogue(const CSensorInfo* catalogue) { m_pCatalogue = catalogue; }

    // Chooses the series by key (-1 none) and resets the range from the catalogue.
    void SetBranch(int key);
    int BranchKey() const { return m_BranchKey; }
    void LayoutMeters(int kind, int sizeClass);
    // Widens the shared range to take in the value; true when it changed.
    bool ExtendRange(double value);
    int SizeClassFor(int kind) const;
    int CurrentSizeClass() const { return m_SizeClass; }
    double RangeMin() const { return m_Min; }
    double RangeMax() const { return m_Max; }

    int m_MeterType = Analog;
    CAnalogMeter* m_pAnalogMeter;
    CColorMeter* m_pColorMeter;
    CDigitalMeter* m_pDigitalMeter;
    CBarMeter* m_pBarMeter;
    // Paints since construction (tests count them to see notifications coalesce).
    int m_PaintCount = 0;

public Q_SLOTS:
    void StartRunning(int key);
    void EndRunning();
    // Reads the newest value and draws it now.
    void UpdateNewData();
    // The same for a notification of new data: drawn at most once a frame.
    void NewDataArrived();
    void onWindowResized();
    // The series with this key is about to be deleted.
    void DataKeyDeleted(int key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetRange(double min, double max);
    // New readings come hundreds of times a second; the meter is drawn at
    // most once a frame, the newest reading of the frame.
    void ScheduleDataPaint();
    // Takes the series' newest value into the current meter; false when
    // there is none to show.
    bool TakeNewest();
    void PaintNewData();
    const QImage* Background(int kind, int sizeClass) const;

    CDataManager* m_pDataStore = nullptr;
    const CSensorInfo* m_pCatalogue = nullptr;
    int m_BranchKey = -1;
    // Backgrounds by kind (analog, digital, colour, bar) and size class.
    QImage m_Backgrounds[4][3];
    double m_Min = 0.0;
    double m_Max = 0.0;
    int m_SizeClass = Small;
    QTimer* m_pDataPaintTimer = nullptr;
    QElapsedTimer m_SinceDataPaint;
};
