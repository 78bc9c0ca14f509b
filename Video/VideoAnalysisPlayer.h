#pragma once
#include <QString>

// Reads a video's frame rate and frame count; the media player decodes and
// shows it.
class CVideoAnalysisPlayer
{
public:
    // False when the file cannot be opened, or reports a frame rate of 0 or
    // less or fewer than 2 frames: steps, the slider and the waits divide by
    // both. The outputs are written only on success; `reason` says why not.
    bool LoadVideo(const QString& path, qint64* frameCount, double* frameRate, QString* reason = nullptr);
};
