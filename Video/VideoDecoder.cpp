// The program's video reader over libavformat and libavcodec.
#include "Video/VideoDecoder.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {
// Packets in a row that fail to decode before the file counts as broken;
// a single damaged frame is skipped.
constexpr int MaxBadPackets = 50;

// The reasons a file cannot be played, shown to the user.
QString Tr(const char* text) { return QCoreApplication::translate("CVideoDecoder", text); }

// What the decoder allocates for a frame of this size: each line padded to
// the widest alignment FFmpeg's builds use (64 pixels) and the height to
// whole macroblock rows. FFmpeg checks its max_pixels against the padded
// size, so a frame just under the program's limit could pass the program's
// check and then fail every decode: the limit is applied to this size.
constexpr qint64 PaddedWidth(qint64 width) { return (width + 63) / 64 * 64; }
constexpr qint64 PaddedHeight(qint64 height) { return (height + 15) / 16 * 16; }

bool TooLarge(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return false;
    if (width > CVideoDecoder::MaxFramePixels || height > CVideoDecoder::MaxFramePixels)
        return true;
    const qint64 w = PaddedWidth(width), h = PaddedHeight(height);
    // FFmpeg's own test as well (it also bounds very long, thin frames);
    // its complaint is logged only at debug level.
    return w * h > CVideoDecoder::MaxFramePixels
           || av_image_check_size2(unsigned(w), unsigned(h), CVideoDecoder::MaxFramePixels, AV_PIX_FMT_NONE,
                                   AV_LOG_DEBUG - AV_LOG_ERROR, nullptr) < 0;
}

QString TooLargeText(qint64 width, qint64 height)
{
    // A frame under the limit as it stands is over it as the decoder pads it.
    const char* text = width * height <= CVideoDecoder::MaxFramePixels
                           ? QT_TRANSLATE_NOOP("CVideoDecoder",
                                               "its frames (%1 x %2 pixels) take more than the %3 megapixels the "
                                               "program plays once the decoder has padded them")
                           : QT_TRANSLATE_NOOP("CVideoDecoder",
                                               "its frames (%1 x %2 pixels) are larger than the %3 megapixels the "
                                               "program plays");
    return Tr(text).arg(width).arg(height).arg(CVideoDecoder::MaxFramePixels / 1000000);
}

// The frame size a JPEG picture (a frame of MJPEG video) declares in its
// start-of-frame segment; false when the packet names none.
bool JpegFrameSize(const uint8_t* data, int size, int* width, int* height)
{
    int i = 2;  // after the start-of-image marker
    while (i + 9 <= size) {
        if (data[i] != 0xFF) {
            ++i;
            continue;
        }
        const uint8_t marker = data[i + 1];
        if (marker == 0xFF || marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
            ++i;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            *height = (data[i + 5] << 8) | data[i + 6];
            *width = (data[i + 7] << 8) | data[i + 8];
            return true;
        }
        if (marker == 0xDA || marker == 0xD9)
            return false;  // the picture data starts: no size before it
        i += 2 + ((data[i + 2] << 8) | data[i + 3]);
    }
    return false;
}

bool StartsWith(const QByteArray& head, int at, const char* magic, int length)
{
    return head.size() >= at + length && memcmp(head.constData() + at, magic, size_t(length)) == 0;
}
}  // namespace

struct CVideoDecoder::Data {
    AVFormatContext* m_pFormat = nullptr;
    AVCodecContext* m_pVideo = nullptr;
    AVCodecContext* m_pAudio = nullptr;
    AVPacket* m_pPacket = nullptr;
    AVFrame* m_pFrame = nullptr;
    SwsContext* m_pScale = nullptr;
    SwrContext* m_pResample = nullptr;
    int m_nVideoStream = -1;
    int m_nAudioStream = -1;
    AVRational m_Rate{0, 1};
    double m_dFps = 0.0;
    qint64 m_nCount = 0;
    int64_t m_nStartPts = 0;
    qint64 m_nSkipBefore = -1;
    qint64 m_nNextIndex = 0;
    bool m_bCountFromPacket = true;
    bool m_bEndOfFile = false;
    int m_nBadPackets = 0;
    int m_nSoundRate = 0;
    int m_nSoundChannels = 0;
    QString m_Error;
    // The first frame, decoded by the open to prove the file plays, until
    // Next hands it on.
    QImage m_FirstFrame;
    qint64 m_nFirstIndex = -1;

    bool Fail(const QString& reason)
    {
        m_Error = reason;
        return false;
    }

    AVStream* VideoStream() const { return m_pFormat->streams[m_nVideoStream]; }

    qint64 IndexOfTime(int64_t ts) const
    {
        return qint64(std::llround(double(ts - m_nStartPts) * av_q2d(VideoStream()->time_base) * m_dFps));
    }

    // A frame's number from its presentation time. AVI stores none: there
    // the frames are counted in display order from the first packet after
    // the open or the seek, a key frame (guessing from decode times would
    // shift every frame by the decoder's reorder delay).
    qint64 IndexOf(const AVFrame* frame) const
    {
        return frame->pts != AV_NOPTS_VALUE ? IndexOfTime(frame->pts) : m_nNextIndex;
    }

    QImage ToImage(const AVFrame* frame)
    {
        m_pScale = sws_getCachedContext(m_pScale, frame->width, frame->height, AVPixelFormat(frame->format),
                                        frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr);
        if (!m_pScale)
            return QImage();
        // BGRA in memory is the image's 32-bit ARGB on a little-endian machine.
        QImage image(frame->width, frame->height, QImage::Format_ARGB32);
        if (image.isNull())
            return image;
        uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
        const int stride[4] = {int(image.bytesPerLine()), 0, 0, 0};
        sws_scale(m_pScale, frame->data, frame->linesize, 0, frame->height, dst, stride);
        return image;
    }

    QByteArray ToSound(const AVFrame* frame)
    {
        if (!m_pResample)
            return QByteArray();
        const int room = swr_get_out_samples(m_pResample, frame->nb_samples);
        if (room <= 0)
            return QByteArray();
        QByteArray out(room * m_nSoundChannels * int(sizeof(qint16)), Qt::Uninitialized);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.data())};
        const int got = swr_convert(m_pResample, dst, room, const_cast<const uint8_t**>(frame->extended_data),
                                    frame->nb_samples);
        if (got <= 0)
            return QByteArray();
        out.resize(got * m_nSoundChannels * int(sizeof(qint16)));
        return out;
    }

    bool OpenCodec(int stream, AVCodecContext** ctx)
    {
        const AVCodecParameters* par = m_pFormat->streams[stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        if (!codec)
            return false;
        *ctx = avcodec_alloc_context3(codec);
        if (!*ctx || avcodec_parameters_to_context(*ctx, par) < 0) {
            avcodec_free_context(ctx);
            return false;
        }
        (*ctx)->thread_count = 2;
        // The decoder's own bound, for frame sizes that are found only in
        // the middle of decoding.
        (*ctx)->max_pixels = MaxFramePixels;
        if (avcodec_open2(*ctx, codec, nullptr) < 0) {
            avcodec_free_context(ctx);
            return false;
        }
        return true;
    }

    void Free()
    {
        sws_freeContext(m_pScale);
        m_pScale = nullptr;
        swr_free(&m_pResample);
        av_frame_free(&m_pFrame);
        av_packet_free(&m_pPacket);
        avcodec_free_context(&m_pVideo);
        avcodec_free_context(&m_pAudio);
        avformat_close_input(&m_pFormat);
        m_nVideoStream = m_nAudioStream = -1;
        m_dFps = 0.0;
        m_nCount = 0;
        m_bEndOfFile = false;
        m_nSkipBefore = -1;
        m_nNextIndex = 0;
        m_bCountFromPacket = true;
        m_nBadPackets = 0;
        m_nSoundRate = m_nSoundChannels = 0;
        m_FirstFrame = QImage();
        m_nFirstIndex = -1;
    }
};

CVideoDecoder::CVideoDecoder() : d(std::make_unique<Data>()) {}

CVideoDecoder::~CVideoDecoder() { d->Free(); }

QByteArray CVideoDecoder::ContainerOf(const QByteArray& head)
{
    if (StartsWith(head, 0, "RIFF", 4) && StartsWith(head, 8, "AVI ", 4))
        return QByteArrayLiteral("avi");
    // ISO media (MP4, 3GP) names its brand first; older QuickTime files
    // begin with one of these atoms.
    for (const char* atom : {"ftyp", "moov", "mdat", "wide", "free", "skip"}) {
        if (StartsWith(head, 4, atom, 4))
            return QByteArrayLiteral("mov");
    }
    if (StartsWith(head, 0, "\x00\x00\x01\xba", 4))
        return QByteArrayLiteral("mpeg");
    if (StartsWith(head, 0, "\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 16))
        return QByteArrayLiteral("asf");
    return QByteArray();
}

bool CVideoDecoder::Open(const QString& path)
{
    d->Free();
    d->m_Error.clear();
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "the file cannot be read")));
    const QByteArray container = ContainerOf(file.read(64));
    file.close();
    if (container.isEmpty())
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)")));
    const AVInputFormat* input = av_find_input_format(container.constData());
    if (!input)
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "this computer has no reader for its kind of file")));

    // The demuxer the first bytes name, reading this file alone: no other
    // protocol, no other demuxer, no references to other files.
    d->m_pFormat = avformat_alloc_context();
    if (!d->m_pFormat)
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "out of memory")));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", input->name, 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    const QByteArray url = "file:" + QFile::encodeName(path);
    int err = avformat_open_input(&d->m_pFormat, url.constData(), input, &options);
    av_dict_free(&options);
    if (err < 0) {
        d->m_pFormat = nullptr;
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "the file is damaged or incomplete")));
    }
    // The sizes the header declares are checked before any frame is
    // decoded (finding the stream's details may decode one), and frames
    // decoded to find them are bounded too.
    const auto tooLarge = [this](bool all) -> const AVCodecParameters* {
        for (unsigned i = 0; i < d->m_pFormat->nb_streams; ++i) {
            const AVCodecParameters* par = d->m_pFormat->streams[i]->codecpar;
            if ((all || int(i) == d->m_nVideoStream) && par->codec_type == AVMEDIA_TYPE_VIDEO
                && TooLarge(par->width, par->height))
                return par;
        }
        return nullptr;
    };
    if (const AVCodecParameters* par = tooLarge(true)) {
        const QString reason = TooLargeText(par->width, par->height);
        d->Free();
        return d->Fail(reason);
    }
    std::vector<AVDictionary*> streamOptions(d->m_pFormat->nb_streams, nullptr);
    for (AVDictionary*& o : streamOptions)
        av_dict_set_int(&o, "max_pixels", MaxFramePixels, 0);
    err = avformat_find_stream_info(d->m_pFormat, streamOptions.data());
    for (AVDictionary*& o : streamOptions)
        av_dict_free(&o);
    if (err < 0) {
        d->Free();
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "the file is damaged or incomplete")));
    }
    d->m_nVideoStream = av_find_best_stream(d->m_pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d->m_nVideoStream < 0) {
        d->Free();
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "it holds no video")));
    }
    if (const AVCodecParameters* par = tooLarge(false)) {
        const QString reason = TooLargeText(par->width, par->height);
        d->Free();
        return d->Fail(reason);
    }
    if (!d->OpenCodec(d->m_nVideoStream, &d->m_pVideo)) {
        d->Free();
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "its kind of video cannot be decoded here")));
    }
    AVStream* stream = d->VideoStream();
    d->m_Rate = av_guess_frame_rate(d->m_pFormat, stream, nullptr);
    d->m_dFps = d->m_Rate.num > 0 && d->m_Rate.den > 0 ? av_q2d(d->m_Rate) : 0.0;
    d->m_nStartPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (stream->nb_frames > 0) {
        d->m_nCount = stream->nb_frames;
    } else {
        double seconds = 0.0;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            seconds = double(stream->duration) * av_q2d(stream->time_base);
        else if (d->m_pFormat->duration > 0)
            seconds = double(d->m_pFormat->duration) / AV_TIME_BASE;
        d->m_nCount = qint64(std::llround(seconds * d->m_dFps));
    }
    const int audio = av_find_best_stream(d->m_pFormat, AVMEDIA_TYPE_AUDIO, -1, d->m_nVideoStream, nullptr, 0);
    if (audio >= 0)
        d->m_nAudioStream = audio;
    d->m_pPacket = av_packet_alloc();
    d->m_pFrame = av_frame_alloc();
    if (!d->m_pPacket || !d->m_pFrame) {
        d->Free();
        return d->Fail(Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "out of memory")));
    }
    // Sound is decoded only when asked for.
    for (unsigned i = 0; i < d->m_pFormat->nb_streams; ++i)
        d->m_pFormat->streams[i]->discard = int(i) == d->m_nVideoStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    // A file none of whose frames decodes would open as an empty video with
    // nothing said: the first frame is decoded here, and kept for Next.
    QImage first;
    qint64 index = 0;
    QByteArray sound;
    const Result r = Next(&first, &index, &sound);
    if (r != VideoFrame) {
        const QString reason = r == Failed && !d->m_Error.isEmpty()
                                   ? d->m_Error
                                   : Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "none of its frames can be decoded"));
        d->Free();
        return d->Fail(reason);
    }
    d->m_FirstFrame = first;
    d->m_nFirstIndex = index;
    return true;
}

bool CVideoDecoder::EnableSound(int sampleRate, int channels)
{
    if (!d->m_pFormat || d->m_nAudioStream < 0 || sampleRate <= 0 || channels <= 0)
        return false;
    if (!d->m_pAudio && !d->OpenCodec(d->m_nAudioStream, &d->m_pAudio))
        return false;
    AVChannelLayout in;
    if (d->m_pAudio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, qMax(1, d->m_pAudio->ch_layout.nb_channels));
    else
        av_channel_layout_copy(&in, &d->m_pAudio->ch_layout);
    AVChannelLayout out;
    av_channel_layout_default(&out, channels);
    swr_free(&d->m_pResample);
    const int err = swr_alloc_set_opts2(&d->m_pResample, &out, AV_SAMPLE_FMT_S16, sampleRate, &in,
                                        d->m_pAudio->sample_fmt, d->m_pAudio->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (err < 0 || !d->m_pResample || swr_init(d->m_pResample) < 0) {
        swr_free(&d->m_pResample);
        avcodec_free_context(&d->m_pAudio);
        return false;
    }
    d->m_nSoundRate = sampleRate;
    d->m_nSoundChannels = channels;
    d->m_pFormat->streams[d->m_nAudioStream]->discard = AVDISCARD_DEFAULT;
    return true;
}

void CVideoDecoder::Close() { d->Free(); }

CVideoDecoder::Result CVideoDecoder::Next(QImage* image, qint64* index, QByteArray* sound)
{
    if (!d->m_pVideo)
        return Failed;
    if (d->m_nFirstIndex >= 0) {
        *image = d->m_FirstFrame;
        *index = d->m_nFirstIndex;
        d->m_FirstFrame = QImage();
        d->m_nFirstIndex = -1;
        return VideoFrame;
    }
    for (;;) {
        int err = avcodec_receive_frame(d->m_pVideo, d->m_pFrame);
        if (err == 0) {
            const qint64 n = d->IndexOf(d->m_pFrame);
            d->m_nNextIndex = n + 1;
            if (n < d->m_nSkipBefore) {
                av_frame_unref(d->m_pFrame);
                continue;
            }
            d->m_nSkipBefore = -1;
            *image = d->ToImage(d->m_pFrame);
            *index = n;
            av_frame_unref(d->m_pFrame);
            if (image->isNull()) {
                d->m_Error = Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "a frame could not be converted"));
                return Failed;
            }
            return VideoFrame;
        }
        if (err == AVERROR_EOF)
            return End;
        if (err != AVERROR(EAGAIN)) {
            d->m_Error = Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "the video could not be decoded"));
            return Failed;
        }
        if (d->m_bEndOfFile)
            return End;
        err = av_read_frame(d->m_pFormat, d->m_pPacket);
        if (err < 0) {
            // The end, or a file cut short: what was read is shown.
            d->m_bEndOfFile = true;
            avcodec_send_packet(d->m_pVideo, nullptr);
            continue;
        }
        if (d->m_pPacket->stream_index == d->m_nVideoStream) {
            // Each MJPEG frame names its own size: one larger than the
            // header's is refused before it is decoded.
            int width = 0, height = 0;
            if (d->m_pVideo->codec_id == AV_CODEC_ID_MJPEG
                && JpegFrameSize(d->m_pPacket->data, d->m_pPacket->size, &width, &height)
                && TooLarge(width, height)) {
                av_packet_unref(d->m_pPacket);
                d->m_Error = TooLargeText(width, height);
                return Failed;
            }
            if (d->m_bCountFromPacket && d->m_pPacket->dts != AV_NOPTS_VALUE) {
                d->m_nNextIndex = d->IndexOfTime(d->m_pPacket->dts);
                d->m_bCountFromPacket = false;
            }
            err = avcodec_send_packet(d->m_pVideo, d->m_pPacket);
            av_packet_unref(d->m_pPacket);
            if (err < 0 && err != AVERROR(EAGAIN) && ++d->m_nBadPackets > MaxBadPackets) {
                d->m_Error = Tr(QT_TRANSLATE_NOOP("CVideoDecoder", "the video could not be decoded"));
                return Failed;
            }
            if (err >= 0)
                d->m_nBadPackets = 0;
            continue;
        }
        if (d->m_pAudio && d->m_pPacket->stream_index == d->m_nAudioStream) {
            QByteArray pcm;
            if (avcodec_send_packet(d->m_pAudio, d->m_pPacket) >= 0) {
                while (avcodec_receive_frame(d->m_pAudio, d->m_pFrame) == 0) {
                    pcm += d->ToSound(d->m_pFrame);
                    av_frame_unref(d->m_pFrame);
                }
            }
            av_packet_unref(d->m_pPacket);
            if (!pcm.isEmpty()) {
                *sound = pcm;
                return Sound;
            }
            continue;
        }
        av_packet_unref(d->m_pPacket);
    }
}

bool CVideoDecoder::SeekToFrame(qint64 index)
{
    if (!d->m_pVideo || !(d->m_dFps > 0.0))
        return false;
    AVStream* stream = d->VideoStream();
    const int64_t ts = d->m_nStartPts + av_rescale_q(qMax<qint64>(0, index), av_inv_q(d->m_Rate), stream->time_base);
    if (av_seek_frame(d->m_pFormat, d->m_nVideoStream, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(d->m_pFormat, d->m_nVideoStream, d->m_nStartPts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(d->m_pFormat, -1, 0, AVSEEK_FLAG_BYTE) < 0)
        return false;
    avcodec_flush_buffers(d->m_pVideo);
    d->m_FirstFrame = QImage();
    d->m_nFirstIndex = -1;
    if (d->m_pAudio)
        avcodec_flush_buffers(d->m_pAudio);
    d->m_bEndOfFile = false;
    d->m_nBadPackets = 0;
    d->m_nSkipBefore = index;
    d->m_nNextIndex = index;
    d->m_bCountFromPacket = true;
    return true;
}

QString CVideoDecoder::ErrorText() const { return d->m_Error; }
double CVideoDecoder::FrameRate() const { return d->m_dFps; }
qint64 CVideoDecoder::FrameCount() const { return d->m_nCount; }
qint64 CVideoDecoder::DurationMs() const
{
    return d->m_dFps > 0.0 ? qint64(std::llround(double(d->m_nCount) * 1000.0 / d->m_dFps)) : 0;
}
QSize CVideoDecoder::FrameSize() const
{
    return d->m_pVideo ? QSize(d->m_pVideo->width, d->m_pVideo->height) : QSize();
}
bool CVideoDecoder::HasSound() const { return d->m_nAudioStream >= 0; }
int CVideoDecoder::SoundRate() const
{
    return d->m_nAudioStream >= 0 ? d->m_pFormat->streams[d->m_nAudioStream]->codecpar->sample_rate : 0;
}
int CVideoDecoder::SoundChannels() const
{
    return d->m_nAudioStream >= 0 ? d->m_pFormat->streams[d->m_nAudioStream]->codecpar->ch_layout.nb_channels : 0;
}
