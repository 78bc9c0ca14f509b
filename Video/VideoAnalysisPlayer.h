#pragma once
#include <QString>

// Reads a video's frame rate and frame count; the media player decodes and
// shows it.
class CVideoAnalysisPlayer
{
public:
    CVideoAnalysisPlayer();
    ~CVideoAnalysisPlayer();
    CVideoAnalysisPlayer(const CVideoAnalysisPlayer&) = delete;
    CVideoAnalysisPlayer& operator=(const CVideoAnalysisPlayer&) = delete;

    // False when the file cannot be opened, or reports a frame rate of 0 or
    // less or fewer than 2 frames: steps, the slider and the waits divide by
    // both. The outputs are written only on success.
    bool LoadVideo(const QString& path, qint64* frameCount, double* frameRate);

private:
    struct Capture;
    Capture* m_pCapture;
};
