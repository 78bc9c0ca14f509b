#pragma once
// Reads a local video file through libavformat and libavcodec: the frames
// as 32-bit images numbered from the start, and the sound as 16-bit samples.
//
// Only the containers the program opens are read, recognised by their first
// bytes, and the demuxer may open no other file or address: a playlist or a
// concat list dressed up as a video would otherwise make the demuxer read
// whatever it names.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class CVideoDecoder
{
public:
    enum Result { VideoFrame, Sound, End, Failed };

    // The largest frame the program decodes: 40 megapixels (8K video is 33).
    // A file that declares a larger one, in its header or in a frame, is
    // refused before that frame is decoded: one such frame would take
    // gigabytes and minutes of work.
    static constexpr qint64 MaxFramePixels = 40000000;

    CVideoDecoder();
    ~CVideoDecoder();
    CVideoDecoder(const CVideoDecoder&) = delete;
    CVideoDecoder& operator=(const CVideoDecoder&) = delete;

    // The demuxer for the file's first bytes ("avi", "mov", "mpeg", "asf"),
    // or empty for anything else.
    static QByteArray ContainerOf(const QByteArray& head);

    // Opens the file and its video decoder; false with ErrorText when it is
    // no video the program plays.
    bool Open(const QString& path);
    // Asks for the sound as signed 16-bit samples at this rate and channel
    // count; false when the file has no sound or it cannot be converted.
    bool EnableSound(int sampleRate, int channels);
    void Close();

    // Decodes on until a frame or a piece of sound is ready.
    Result Next(QImage* frame, qint64* index, QByteArray* sound);
    // The next frame Next gives is frame `index`, or the first one after it
    // where that frame cannot be reached.
    bool SeekToFrame(qint64 index);

    QString ErrorText() const;
    double FrameRate() const;
    qint64 FrameCount() const;
    // Frame count over frame rate: frame n starts at n / rate.
    qint64 DurationMs() const;
    QSize FrameSize() const;
    bool HasSound() const;
    int SoundRate() const;
    int SoundChannels() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
