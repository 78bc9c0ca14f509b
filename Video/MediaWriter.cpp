// The recording's file writer over libavformat and libavcodec.
#include "Video/Recording.h"

#include <QFile>
#include <QMutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {
// Guards g_Unavailable, which is shared by the writers of the whole process.
QMutex g_UnavailableMutex;
QStringList g_Unavailable;

bool Unavailable(const char* name)
{
    QMutexLocker lock(&g_UnavailableMutex);
    return g_Unavailable.contains(QLatin1String(name));
}

// The encoder for an id, unless a test has taken it away.
const AVCodec* FindEncoder(AVCodecID id)
{
    const AVCodec* codec = avcodec_find_encoder(id);
    return codec && !Unavailable(codec->name) ? codec : nullptr;
}

QString AvError(int err)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(err, text, sizeof text);
    return QString::fromLatin1(text);
}

// libx264's own spelling of the recording's H.264 settings; a value the
// settings leave at -1 keeps the encoder's default.
QByteArray X264Params(const VideoCodecSettings& v)
{
    // Collects key=value pairs and joins them with colons, the form the x264-params option takes:
    // coder type 1 and subpixel quality 6 start the string as "cabac=1:subme=6".
    QStringList p;
    const auto add = [&p](const char* key, const QString& value) { p << QLatin1String(key) + '=' + value; };
    if (v.coderType() >= 0)
        add("cabac", QString::number(v.coderType() == 0 ? 0 : 1));
    if (v.subpixelMotionEstimationQuality() >= 0)
        add("subme", QString::number(v.subpixelMotionEstimationQuality()));
    if (v.sceneChangeThreshold() >= 0)
        add("scenecut", QString::number(v.sceneChangeThreshold()));
    if (v.bFrameStrategy() >= 0)
        add("b-adapt", QString::number(v.bFrameStrategy()));
    if (v.directMvPredictionMode() >= 0) {
        static const char* const modes[] = {"none", "spatial", "temporal", "auto"};
        // The mode is clamped into the table, so 5 reads as "auto".
        add("direct", QLatin1String(modes[qBound(0, v.directMvPredictionMode(), 3)]));
    }
    if (v.pFramePredictionAnalysisMethod() >= 0)
        add("weightp", QString::number(v.pFramePredictionAnalysisMethod()));
    // Unlike the settings around it, this one has no unset case: a clear bit writes fast-pskip=0
    // and so overrides the preset.
    add("fast-pskip", QString::number((v.flags2() & 0x100) ? 1 : 0));
    QStringList parts;
    // Each bit adds one block type: 0x113 gives "i4x4,i8x8,p8x8,b8x8", and no known bit gives
    // "none".
    if (v.partitions() & 0x01)
        parts << QStringLiteral("i4x4");
    if (v.partitions() & 0x02)
        parts << QStringLiteral("i8x8");
    if (v.partitions() & 0x10)
        parts << QStringLiteral("p8x8");
    if (v.partitions() & 0x20)
        parts << QStringLiteral("p4x4");
    if (v.partitions() & 0x100)
        parts << QStringLiteral("b8x8");
    add("partitions", parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(',')));
    if (v.motionEstimationMethod() >= 0) {
        // The old motion-estimation numbers: 5 diamond, 7 hexagon, 8 uneven
        // multi-hexagon, 9 exhaustive.
        const int m = v.motionEstimationMethod();
        // Numbers other than 5, 8 and 9 fall back to the hexagon search.
        add("me", QLatin1String(m == 5 ? "dia" : m == 8 ? "umh" : m == 9 ? "esa" : "hex"));
    }
    return p.join(QLatin1Char(':')).toLatin1();
}
}  // namespace

// The state of one file being written. m_pFormat doubles as the "open" mark: Open sets it, Free
// clears it, and Close does nothing without it.
struct CMediaWriter::Data {
    Settings m_Settings;
    AVFormatContext* m_pFormat = nullptr;
    AVCodecContext* m_pVideo = nullptr;
    AVCodecContext* m_pAudio = nullptr;
    // Both streams belong to m_pFormat and go away with it, so Free only clears these pointers.
    AVStream* m_pVideoStream = nullptr;
    AVStream* m_pAudioStream = nullptr;
    AVFrame* m_pPicture = nullptr;
    AVFrame* m_pSound = nullptr;
    // One packet serves both encoders in turn; Encode leaves it empty after each write.
    AVPacket* m_pPacket = nullptr;
    SwsContext* m_pScale = nullptr;
    SwrContext* m_pResample = nullptr;
    // Holds converted sound between WriteAudio calls, because callers' chunks rarely match the
    // encoder's frame length.
    AVAudioFifo* m_pFifo = nullptr;
    int m_nAudioFrameSize = 1024;
    // The next picture's timestamp, counted in frames: at 15 pictures a second, number 30 is shown
    // at 2 seconds.
    int m_nFrames = 0;
    // Samples handed to the encoder so far, padding included; it times the next sound frame.
    qint64 m_nSamples = 0;
    bool m_bHavePicture = false;
    // Tells Close whether there is a file to flush and finish, or only memory to release.
    bool m_bHeaderWritten = false;
    // The first failure since Open. It outlives Free, so ErrorText can still explain a failed Open
    // or Close.
    QString m_Error;

    // Returns false so that callers can leave with "return Fail(...)". Only the first message is
    // kept, since later failures tend to be consequences of it. An err of 0 means there is no
    // library error code to spell out.
    bool Fail(const QString& what, int err = 0)
    {
        if (m_Error.isEmpty())
            m_Error = err ? what + QStringLiteral(": ") + AvError(err) : what;
        return false;
    }

    // Sends a frame (null flushes) and writes every packet that comes out.
    bool Encode(AVCodecContext* ctx, AVStream* stream, AVFrame* frame)
    {
        int err = avcodec_send_frame(ctx, frame);
        if (err < 0)
            return Fail(QStringLiteral("encoding"), err);
        for (;;) {
            err = avcodec_receive_packet(ctx, m_pPacket);
            // Neither is a failure: EAGAIN means the encoder wants more input before its next
            // packet, EOF that a flush has given out everything.
            if (err == AVERROR(EAGAIN) || err == AVERROR_EOF)
                return true;
            if (err < 0)
                return Fail(QStringLiteral("encoding"), err);
            // Each picture lasts one frame: without a duration an MP4 file
            // ends before its last picture.
            if (ctx->codec_type == AVMEDIA_TYPE_VIDEO && m_pPacket->duration <= 0)
                m_pPacket->duration = 1;
            // The encoder counts in its own time base, but writing the header may have changed the
            // stream's. If the stream counts in 1/15360 second, picture 30 at 15 a second becomes
            // 30720, still 2 seconds.
            av_packet_rescale_ts(m_pPacket, ctx->time_base, stream->time_base);
            m_pPacket->stream_index = stream->index;
            // The muxer holds packets back until it can order them across sound and pictures. It
            // takes over the packet's data and leaves m_pPacket blank for the next round.
            err = av_interleaved_write_frame(m_pFormat, m_pPacket);
            if (err < 0)
                return Fail(QStringLiteral("writing"), err);
        }
    }

    // Picks the encoder, sets it up, then prepares the one picture buffer that WriteVideo reuses.
    // A codec that is neither H.264 nor MPEG-4, or whose encoder is unavailable, ends up as Motion
    // JPEG. Needs m_pFormat, as the stream is created in it.
    bool OpenVideo()
    {
        const AVCodec* codec = m_Settings.m_VideoCodec == EncoderGlobal::H264    ? FindEncoder(AV_CODEC_ID_H264)
                               : m_Settings.m_VideoCodec == EncoderGlobal::MPEG4 ? FindEncoder(AV_CODEC_ID_MPEG4)
                                                                                 : nullptr;
        // Both are settled before the Motion JPEG fallback, so that a fallback takes the last
        // branch of the setup below.
        const bool h264 = codec && codec->id == AV_CODEC_ID_H264;
        const bool mpeg4 = codec && codec->id == AV_CODEC_ID_MPEG4;
        if (!codec)
            codec = FindEncoder(AV_CODEC_ID_MJPEG);
        if (!codec)
            return Fail(QStringLiteral("no video encoder"));
        m_pVideoStream = avformat_new_stream(m_pFormat, nullptr);
        m_pVideo = avcodec_alloc_context3(codec);
        if (!m_pVideoStream || !m_pVideo)
            return Fail(QStringLiteral("out of memory"));
        const int fps = qMax(1, m_Settings.m_nFrameRate);
        // Even sizes: 4:2:0 encoders refuse odd ones.
        m_pVideo->width = qMax(2, m_Settings.m_Size.width() & ~1);
        // Clearing the lowest bit rounds down: 641x481 is recorded as 640x480, and WriteVideo
        // scales pictures to that.
        m_pVideo->height = qMax(2, m_Settings.m_Size.height() & ~1);
        // One tick is one picture, so a plain picture count serves as the timestamp.
        m_pVideo->time_base = AVRational{1, fps};
        m_pVideo->framerate = AVRational{fps, 1};
        m_pVideoStream->time_base = m_pVideo->time_base;
        const VideoCodecSettings& v = m_Settings.m_Video;
        if (h264) {
            m_pVideo->pix_fmt = AV_PIX_FMT_YUV420P;
            // Unset values keep the encoder's defaults. Zero counts as unset for the intervals and
            // factors, but is a real value for the quantizer limits and motion settings.
            if (v.gopSize() > 0)
                m_pVideo->gop_size = v.gopSize();
            if (v.minimumKeyframeInterval() > 0)
                m_pVideo->keyint_min = v.minimumKeyframeInterval();
            if (v.minimumQuantizer() >= 0)
                m_pVideo->qmin = v.minimumQuantizer();
            if (v.maximumQuantizer() >= 0)
                m_pVideo->qmax = v.maximumQuantizer();
            if (v.maximumQuantizerDifference() >= 0)
                m_pVideo->max_qdiff = v.maximumQuantizerDifference();
            if (v.iQuantFactor() > 0.f)
                m_pVideo->i_quant_factor = v.iQuantFactor();
            if (v.quantizerCurveCompressionFactor() > 0.f)
                m_pVideo->qcompress = v.quantizerCurveCompressionFactor();
            if (v.motionEstimationRange() >= 0)
                m_pVideo->me_range = v.motionEstimationRange();
            if (v.motionEstimationComparison() >= 0)
                m_pVideo->me_cmp = v.motionEstimationComparison();
            m_pVideo->flags |= v.flags();
            // A camera recording must keep up with 15 pictures a second; the
            // settings above refine the fast preset. The constant-quantizer
            // mode 0 means off here: the quality follows the rate factor.
            av_opt_set(m_pVideo->priv_data, "preset", "veryfast", 0);
            // These are the encoder's private options and must be in place before avcodec_open2.
            // The explicit parameters are applied on top of the preset, so they win where both set
            // a value.
            av_opt_set(m_pVideo->priv_data, "x264-params", X264Params(v).constData(), 0);
            m_pVideo->thread_count = 4;
        } else if (mpeg4) {
            m_pVideo->pix_fmt = AV_PIX_FMT_YUV420P;
            m_pVideo->flags |= AV_CODEC_FLAG_QSCALE;
            // With the QSCALE flag the quality is fixed instead of the bit rate. It is given in
            // lambda units, hence the factor: this asks for quantizer 3.
            m_pVideo->global_quality = FF_QP2LAMBDA * 3;
        } else {
            // The J format uses the full 0 to 255 range, which is why black is 0 rather than 16
            // when the buffer is filled below.
            m_pVideo->pix_fmt = AV_PIX_FMT_YUVJ420P;
            m_pVideo->qmin = m_pVideo->qmax = 3;
            m_pVideo->flags |= AV_CODEC_FLAG_QSCALE;
            m_pVideo->global_quality = FF_QP2LAMBDA * 3;
        }
        // Containers such as MP4 keep the codec headers once, apart from the packets. The encoder
        // must know before it is opened, as it produces them then.
        if (m_pFormat->oformat->flags & AVFMT_GLOBALHEADER)
            m_pVideo->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int err = avcodec_open2(m_pVideo, codec, nullptr);
        if (err < 0)
            return Fail(QStringLiteral("opening the video encoder"), err);
        // Only valid after opening: the stream needs the final parameters, including the codec
        // headers, for avformat_write_header.
        err = avcodec_parameters_from_context(m_pVideoStream->codecpar, m_pVideo);
        if (err < 0)
            return Fail(QStringLiteral("video parameters"), err);
        m_pPicture = av_frame_alloc();
        if (!m_pPicture)
            return Fail(QStringLiteral("out of memory"));
        m_pPicture->format = m_pVideo->pix_fmt;
        m_pPicture->width = m_pVideo->width;
        m_pPicture->height = m_pVideo->height;
        // The library chooses the row alignment, so a row may be longer than the picture is wide;
        // the fills below therefore go row by row.
        err = av_frame_get_buffer(m_pPicture, 0);
        if (err < 0)
            return Fail(QStringLiteral("picture buffer"), err);
        // Black until the first picture.
        for (int y = 0; y < m_pPicture->height; ++y)
            memset(m_pPicture->data[0] + y * m_pPicture->linesize[0], m_pVideo->pix_fmt == AV_PIX_FMT_YUVJ420P ? 0 : 16,
                   size_t(m_pPicture->width));
        // The two colour planes have half the width and height, 320x240 for a 640x480 picture, and
        // 128 is their neutral value.
        for (int p = 1; p < 3; ++p)
            for (int y = 0; y < (m_pPicture->height + 1) / 2; ++y)
                memset(m_pPicture->data[p] + y * m_pPicture->linesize[p], 128, size_t((m_pPicture->width + 1) / 2));
        return true;
    }

    // Sets up the sound encoder, the converter that feeds it and the queue between the two.
    // Anything but MP3, or a missing MP3 encoder, is written as plain 16-bit PCM.
    bool OpenAudio()
    {
        const AVCodec* codec = m_Settings.m_AudioCodec == EncoderGlobal::MP3 ? FindEncoder(AV_CODEC_ID_MP3) : nullptr;
        if (!codec)
            codec = FindEncoder(AV_CODEC_ID_PCM_S16LE);
        if (!codec)
            return Fail(QStringLiteral("no audio encoder"));
        m_pAudioStream = avformat_new_stream(m_pFormat, nullptr);
        m_pAudio = avcodec_alloc_context3(codec);
        if (!m_pAudioStream || !m_pAudio)
            return Fail(QStringLiteral("out of memory"));
        AVSampleFormat fmt = AV_SAMPLE_FMT_S16;
        if (codec->sample_fmts) {
            // Starts with the encoder's first format and moves to a 16-bit one if listed, so the
            // 16-bit input keeps its precision: from S32P, FLTP, S16P it takes S16P.
            fmt = codec->sample_fmts[0];
            for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
                if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P)
                    fmt = *f;
        }
        m_pAudio->sample_fmt = fmt;
        m_pAudio->sample_rate = m_Settings.m_nSampleRate;
        av_channel_layout_default(&m_pAudio->ch_layout, qMax(1, m_Settings.m_nChannels));
        m_pAudio->bit_rate = codec->id == AV_CODEC_ID_MP3 ? 64000 : 0;
        // One tick is one sample, so sample counts serve as timestamps.
        m_pAudio->time_base = AVRational{1, m_Settings.m_nSampleRate};
        m_pAudioStream->time_base = m_pAudio->time_base;
        if (m_pFormat->oformat->flags & AVFMT_GLOBALHEADER)
            m_pAudio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int err = avcodec_open2(m_pAudio, codec, nullptr);
        if (err < 0)
            return Fail(QStringLiteral("opening the audio encoder"), err);
        err = avcodec_parameters_from_context(m_pAudioStream->codecpar, m_pAudio);
        if (err < 0)
            return Fail(QStringLiteral("audio parameters"), err);
        // PCM reports a frame size of 0 because it accepts any length; 1024 then merely sets the
        // size of the pieces.
        m_nAudioFrameSize = m_pAudio->frame_size > 0 ? m_pAudio->frame_size : 1024;
        AVChannelLayout in;
        av_channel_layout_default(&in, qMax(1, m_Settings.m_nChannels));
        // Rate and channel count are the same on both sides, so only the sample layout changes,
        // for instance from interleaved to one plane per channel.
        err = swr_alloc_set_opts2(&m_pResample, &m_pAudio->ch_layout, fmt, m_pAudio->sample_rate, &in,
                                  AV_SAMPLE_FMT_S16, m_Settings.m_nSampleRate, 0, nullptr);
        av_channel_layout_uninit(&in);
        if (err < 0 || !m_pResample || swr_init(m_pResample) < 0)
            return Fail(QStringLiteral("sound conversion"), err);
        m_pFifo = av_audio_fifo_alloc(fmt, m_pAudio->ch_layout.nb_channels, m_nAudioFrameSize * 4);
        m_pSound = av_frame_alloc();
        if (!m_pFifo || !m_pSound)
            return Fail(QStringLiteral("out of memory"));
        return true;
    }

    // Encodes whole sound frames from the queue; at the end also the rest,
    // padded with silence where the encoder takes only whole frames.
    bool DrainSound(bool final)
    {
        // With 1152-sample frames and 3000 samples queued, two frames go out and 696 samples wait
        // for the next call. When final is set, those 696 go out too, followed by 456 samples of
        // silence if the encoder has a fixed frame size.
        while (av_audio_fifo_size(m_pFifo) >= m_nAudioFrameSize || (final && av_audio_fifo_size(m_pFifo) > 0)) {
            const int have = qMin(av_audio_fifo_size(m_pFifo), m_nAudioFrameSize);
            const bool fixed = m_pAudio->frame_size > 0;
            // The encoder may still hold a reference to the previous buffer, so each frame gets a
            // new one instead of overwriting it.
            av_frame_unref(m_pSound);
            m_pSound->nb_samples = fixed ? m_nAudioFrameSize : have;
            m_pSound->format = m_pAudio->sample_fmt;
            m_pSound->sample_rate = m_pAudio->sample_rate;
            av_channel_layout_copy(&m_pSound->ch_layout, &m_pAudio->ch_layout);
            int err = av_frame_get_buffer(m_pSound, 0);
            if (err < 0)
                return Fail(QStringLiteral("sound buffer"), err);
            // Silence goes in first; the read then covers the first samples and leaves the
            // remainder as padding.
            av_samples_set_silence(m_pSound->data, 0, m_pSound->nb_samples, m_pAudio->ch_layout.nb_channels,
                                   m_pAudio->sample_fmt);
            if (av_audio_fifo_read(m_pFifo, reinterpret_cast<void**>(m_pSound->data), have) < have)
                return Fail(QStringLiteral("sound queue"));
            // Past the encoder's priming samples, so that no sound packet
            // comes before time 0: the AVI muxer would shift the pictures
            // and insert an empty frame to make up for it.
            m_pSound->pts = m_nSamples + m_pAudio->initial_padding;
            m_nSamples += m_pSound->nb_samples;
            if (!Encode(m_pAudio, m_pAudioStream, m_pSound))
                return false;
        }
        return true;
    }

    // Works at any stage of a partly finished Open, since each pointer may still be null and is
    // null afterwards. It writes nothing to the file: flushing and the trailer are Close's work
    // and must come first.
    void Free()
    {
        sws_freeContext(m_pScale);
        m_pScale = nullptr;
        swr_free(&m_pResample);
        if (m_pFifo) {
            av_audio_fifo_free(m_pFifo);
            m_pFifo = nullptr;
        }
        av_frame_free(&m_pPicture);
        av_frame_free(&m_pSound);
        av_packet_free(&m_pPacket);
        avcodec_free_context(&m_pVideo);
        avcodec_free_context(&m_pAudio);
        if (m_pFormat) {
            // Freeing the format context does not close the file, so that happens before it. No
            // file is attached yet if Open failed on an encoder.
            if (m_pFormat->pb)
                avio_closep(&m_pFormat->pb);
            avformat_free_context(m_pFormat);
            m_pFormat = nullptr;
        }
        m_pVideoStream = m_pAudioStream = nullptr;
        m_bHeaderWritten = false;
    }
};

CMediaWriter::CMediaWriter() : d(std::make_unique<Data>()) {}

// A writer destroyed while open still finishes its file, but the result of Close is lost; call
// Close directly to learn of a failure.
CMediaWriter::~CMediaWriter()
{
    if (d->m_pFormat)
        Close();
}

// Replaces the list for all writers in the process. Names are matched exactly against the codec's
// own name, and an encoder already open is not affected.
void CMediaWriter::SetUnavailableEncoders(const QStringList& names)
{
    QMutexLocker lock(&g_UnavailableMutex);
    g_Unavailable = names;
}

// Goes from container to encoders to file to header. The header describes the streams, so they
// must be complete by then, and the file is created only once the encoders have opened. On failure
// everything is released and ErrorText holds the reason. A file still open is closed first.
bool CMediaWriter::Open(const Settings& settings)
{
    if (d->m_pFormat)
        Close();
    // The encoders' statistics and notes are not the user's business.
    static const bool quiet = [] {
        // The log level belongs to the whole process; the static variable makes this run once.
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet);
    d->m_Error.clear();
    d->m_Settings = settings;
    d->m_nFrames = 0;
    d->m_nSamples = 0;
    d->m_bHavePicture = false;
    if (settings.m_Path.isEmpty())
        return d->Fail(QStringLiteral("no file name"));
    const QByteArray file = QFile::encodeName(settings.m_Path);
    // Only the ".mp4" ending, in any case, selects MP4; other names get an AVI container whatever
    // their ending.
    const char* container = settings.m_Path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive) ? "mp4" : "avi";
    int err = avformat_alloc_output_context2(&d->m_pFormat, nullptr, container, file.constData());
    if (err < 0 || !d->m_pFormat) {
        d->m_pFormat = nullptr;
        return d->Fail(QStringLiteral("output format"), err);
    }
    d->m_pPacket = av_packet_alloc();
    // A sample rate of 0 or less makes a file without sound: m_pAudio stays null and WriteAudio
    // ignores its data.
    const bool ok = d->m_pPacket && d->OpenVideo() && (settings.m_nSampleRate <= 0 || d->OpenAudio());
    if (!ok) {
        d->Free();
        return false;
    }
    err = avio_open(&d->m_pFormat->pb, file.constData(), AVIO_FLAG_WRITE);
    if (err < 0) {
        d->Fail(QStringLiteral("opening ") + settings.m_Path, err);
        d->Free();
        return false;
    }
    err = avformat_write_header(d->m_pFormat, nullptr);
    if (err < 0) {
        d->Fail(QStringLiteral("file header"), err);
        d->Free();
        return false;
    }
    d->m_bHeaderWritten = true;
    return true;
}

// Adds exactly one frame time per picture that reaches the encoder. A null image repeats the
// previous picture, or black at the start, so a caller can keep the timing when the camera
// delivers nothing.
bool CMediaWriter::WriteVideo(const QImage& image)
{
    if (!d->m_pVideo)
        return d->Fail(QStringLiteral("not open"));
    // The encoder may still refer to the last buffer. This copies it if so, keeping its content,
    // which a null image relies on.
    int err = av_frame_make_writable(d->m_pPicture);
    if (err < 0)
        return d->Fail(QStringLiteral("picture buffer"), err);
    if (!image.isNull()) {
        // Camera pictures come as 24-bit RGB, painted ones as 32-bit: both
        // go to the converter as they are.
        const bool packed = image.format() == QImage::Format_RGB888;
        const QImage rgb = packed || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                               ? image
                               : image.convertToFormat(QImage::Format_RGB32);
        // Reused while the source size and format stay the same, rebuilt when they change. The
        // image is stretched to the video size without keeping its proportions.
        d->m_pScale = sws_getCachedContext(d->m_pScale, rgb.width(), rgb.height(),
                                           packed ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_RGB32,
                                           d->m_pVideo->width, d->m_pVideo->height, d->m_pVideo->pix_fmt,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!d->m_pScale)
            return d->Fail(QStringLiteral("picture conversion"));
        const uint8_t* src[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
        // Image rows are padded to multiples of 4 bytes, so the stride must come from the image
        // and not from its width.
        const int stride[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
        sws_scale(d->m_pScale, src, stride, 0, rgb.height(), d->m_pPicture->data, d->m_pPicture->linesize);
        d->m_bHavePicture = true;
    }
    d->m_pPicture->pts = d->m_nFrames++;
    return d->Encode(d->m_pVideo, d->m_pVideoStream, d->m_pPicture);
}

// Takes interleaved 16-bit samples in chunks of any length: converts them, queues them and encodes
// the whole frames available.
bool CMediaWriter::WriteAudio(const QByteArray& pcm)
{
    // Having no sound track or no data is no error while the writer is open; the result is false
    // only when it is not.
    if (!d->m_pAudio || pcm.isEmpty())
        return d->m_pVideo != nullptr;
    const int channels = qMax(1, d->m_Settings.m_nChannels);
    // A sample here covers all channels: in stereo it takes 4 bytes, so 4096 bytes are 1024
    // samples. Bytes short of a whole sample are dropped.
    const int samples = pcm.size() / int(sizeof(qint16) * channels);
    if (samples <= 0)
        return true;
    uint8_t** converted = nullptr;
    // An upper limit for the output; got below is the real count, and only that many samples are
    // queued.
    const int room = swr_get_out_samples(d->m_pResample, samples);
    int err = av_samples_alloc_array_and_samples(&converted, nullptr, d->m_pAudio->ch_layout.nb_channels, room,
                                                 d->m_pAudio->sample_fmt, 0);
    if (err < 0)
        return d->Fail(QStringLiteral("sound buffer"), err);
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(pcm.constData())};
    const int got = swr_convert(d->m_pResample, converted, room, in, samples);
    bool ok = got >= 0;
    if (!ok)
        d->Fail(QStringLiteral("sound conversion"), got);
    else if (av_audio_fifo_write(d->m_pFifo, reinterpret_cast<void**>(converted), got) < got)
        ok = d->Fail(QStringLiteral("sound queue"));
    // Two allocations: the first entry points to the single block behind all planes, the second
    // call frees the array of plane pointers.
    av_freep(&converted[0]);
    av_freep(&converted);
    return ok && d->DrainSound(false);
}

// Finishes the file and releases everything, even after an error. Returns true only if nothing has
// failed since Open; a writer that is not open gives false.
bool CMediaWriter::Close()
{
    if (!d->m_pFormat)
        return false;
    bool ok = d->m_Error.isEmpty();
    if (d->m_bHeaderWritten) {
        // The queue must be emptied before the null frame, because an encoder takes no more input
        // after a flush. Putting ok last lets the flush run even when an earlier write failed.
        if (d->m_pAudio)
            ok = d->DrainSound(true) && d->Encode(d->m_pAudio, d->m_pAudioStream, nullptr) && ok;
        ok = d->Encode(d->m_pVideo, d->m_pVideoStream, nullptr) && ok;
        // Allowed only after a successful header, and needed for a playable MP4, whose index is
        // written here.
        const int err = av_write_trailer(d->m_pFormat);
        if (err < 0)
            ok = d->Fail(QStringLiteral("file trailer"), err);
    }
    d->Free();
    return ok;
}

// Names the encoder really in use, which after a fallback differs from the one asked for. Empty
// once the writer is closed, so ask before Close.
QString CMediaWriter::VideoEncoderName() const
{
    return d->m_pVideo && d->m_pVideo->codec ? QString::fromLatin1(d->m_pVideo->codec->name) : QString();
}
QString CMediaWriter::AudioEncoderName() const
{
    return d->m_pAudio && d->m_pAudio->codec ? QString::fromLatin1(d->m_pAudio->codec->name) : QString();
}
QString CMediaWriter::ErrorText() const { return d->m_Error; }
