/*
 * Writes each input to a file, opens it with the video decoder, and decodes from the start and
 * again after a seek. Input the decoder refuses to open ends the run normally.
 */
#include "fuzz/videofile_fuzz.h"

#include "Video/VideoDecoder.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

int VideoFileFuzzOne(const uint8_t* data, size_t size)
{
    // The decoder reads files only: each input becomes one.
    static QTemporaryDir* dir = new QTemporaryDir;
    const QString path = dir->filePath(QStringLiteral("input"));
    {
        // The inner scope closes the file, so its bytes are flushed before the decoder opens it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CVideoDecoder decoder;
    if (!decoder.Open(path))
        return 0;
    // Takes at most `results` results, so a long stream cannot hold up the fuzzer; results other
    // than frames count too.
    const auto decode = [&decoder](int results, qint64 least) {
        QImage image;
        qint64 index = 0;
        QByteArray sound;
        for (int i = 0; i < results; ++i) {
            const CVideoDecoder::Result r = decoder.Next(&image, &index, &sound);
            if (r == CVideoDecoder::End || r == CVideoDecoder::Failed)
                return;
            if (r == CVideoDecoder::VideoFrame && (image.isNull() || index < least))
                std::abort();
        }
    };
    decoder.EnableSound(8000, 1);
    decode(64, 0);
    if (decoder.SeekToFrame(1))
        decode(16, 1);
    return 0;
}
