// The automatic tracking step against reading the frame with
// cv::VideoCapture and with the player's own decoder (decode and conversion
// to the window's 32-bit image), each for a frame size and an OpenCV thread
// count given as arguments (width, height, threads). The step searches
// around the position predicted from the last two and converts only that
// part of the frame; the whole frame only when the match there is poor (counter
// "whole_frame": such steps). The whole-frame search is timed beside it, and
// counter "mismatches" counts frames where the two disagree (every tenth frame
// is compared). The fourth argument "loose" draws a ball instead of the
// square and the box half as large again around it: only the ball's own
// pixels are compared then (counter "object_share": their share of the box).
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/Recording.h"
#include "Video/VideoAnlysisWindow.h"
#include "Video/VideoDecoder.h"
#include "Video/VideoTracking.h"
#include "../tests/video/FakeCamera.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <tuple>

namespace {
constexpr int Frames = 300;
constexpr int Object = 48;

struct Clip {
    QTemporaryDir dir;
    std::string path;
    QImage templ;
    QImage first;
    QRect box;
    Clip(int width, int height, bool loose)
    {
        path = QDir(dir.path()).filePath(QStringLiteral("bench.avi")).toStdString();
        cv::VideoWriter writer(path, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30.0, cv::Size(width, height));
        std::mt19937 rng(11);
        cv::Mat background(height, width, CV_8UC3);
        cv::randu(background, cv::Scalar(60, 60, 60), cv::Scalar(200, 200, 200));
        cv::GaussianBlur(background, background, cv::Size(5, 5), 0);
        int x = 100, y = 100;
        for (int i = 0; i < Frames; ++i) {
            cv::Mat f = background.clone();
            if (loose) {
                cv::circle(f, cv::Point(x + Object / 2, y + Object / 2), Object / 2, cv::Scalar(30, 30, 220),
                           cv::FILLED, cv::LINE_AA);
                cv::circle(f, cv::Point(x + Object / 3, y + Object / 3), Object / 8, cv::Scalar(240, 240, 40),
                           cv::FILLED, cv::LINE_AA);
            } else {
                cv::rectangle(f, cv::Rect(x, y, Object, Object), cv::Scalar(30, 30, 220), cv::FILLED);
                cv::circle(f, cv::Point(x + Object / 2, y + Object / 2), Object / 4, cv::Scalar(240, 240, 40),
                           cv::FILLED);
            }
            writer.write(f);
            x = std::clamp(x + int(rng() % 17) - 8, 0, width - Object);
            y = std::clamp(y + int(rng() % 17) - 8, 0, height - Object);
        }
        writer.release();
        cv::VideoCapture cap(path);
        cv::Mat bgr;
        cap.read(bgr);
        first = ToImage(bgr);
        const int margin = loose ? Object / 4 : 0;
        box = QRect(100 - margin, 100 - margin, Object + 2 * margin, Object + 2 * margin);
        templ = first.copy(box);
    }
    static QImage ToImage(const cv::Mat& bgr)
    {
        cv::Mat bgra;
        cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
        return QImage(bgra.data, bgra.cols, bgra.rows, int(bgra.step), QImage::Format_ARGB32).copy();
    }
};

// One clip per frame size and object, made on first use; the OpenCV thread
// count of the benchmark's third argument.
Clip& TheClip(const benchmark::State& state)
{
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<Clip>> clips;
    cv::setNumThreads(int(state.range(2)));
    const bool loose = state.range(3) != 0;
    auto& clip = clips[{int(state.range(0)), int(state.range(1)), loose}];
    if (!clip)
        clip = std::make_unique<Clip>(int(state.range(0)), int(state.range(1)), loose);
    return *clip;
}

void BM_ReadFrame(benchmark::State& state)
{
    Clip& clip = TheClip(state);
    cv::VideoCapture cap(clip.path);
    cv::Mat frame;
    for (auto _ : state) {
        if (!cap.read(frame)) {
            state.PauseTiming();
            cap.open(clip.path);
            state.ResumeTiming();
            cap.read(frame);
        }
        benchmark::DoNotOptimize(frame.data);
    }
}

void BM_DecodeFrame(benchmark::State& state)
{
    CVideoDecoder decoder;
    const QString path = QString::fromStdString(TheClip(state).path);
    if (!decoder.Open(path)) {
        state.SkipWithError("the clip does not open");
        return;
    }
    QImage image;
    qint64 index = 0;
    QByteArray sound;
    for (auto _ : state) {
        if (decoder.Next(&image, &index, &sound) != CVideoDecoder::VideoFrame) {
            state.PauseTiming();
            decoder.SeekToFrame(0);
            state.ResumeTiming();
            decoder.Next(&image, &index, &sound);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One tracking step as the window makes it on the player's 32-bit frame.
// Only the step is timed; reading and converting the frame to the player's
// image format are not.
void TrackStep(benchmark::State& state, bool windowed)
{
    Clip& clip = TheClip(state);
    cv::VideoCapture cap(clip.path);
    cv::Mat bgr;
    VideoTracking::Tracker tracker;
    // As the window does: the object learnt from the frame the box was drawn on.
    tracker.SetObject(clip.first, clip.box);
    const cv::Mat T = VideoTracking::ImageToMat(clip.templ, CV_8UC4);
    int mismatches = 0;
    int step = 0;
    for (auto _ : state) {
        if (!cap.read(bgr)) {
            cap.open(clip.path);
            cap.read(bgr);
            tracker.Restart();
        }
        const QImage frame = Clip::ToImage(bgr);
        QPoint best;
        const auto start = std::chrono::steady_clock::now();
        if (windowed) {
            double mismatch = 0.0;
            tracker.Step(frame, &best, &mismatch);
        } else {
            VideoTracking::MatchWhole(VideoTracking::ImageToMat(frame, CV_8UC4), T, &best);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The whole-frame search costs a hundred steps: every tenth frame is
        // checked against it.
        if (windowed && ++step % 10 == 0) {
            QPoint whole;
            VideoTracking::MatchWhole(VideoTracking::ImageToMat(frame, CV_8UC4), T, &whole);
            mismatches += whole != best;
        }
    }
    state.counters["mismatches"] = mismatches;
    if (windowed) {
        state.counters["whole_frame"] = tracker.WholeFrameSearches();
        state.counters["object_share"] = double(tracker.ObjectPixels()) / (clip.box.width() * clip.box.height());
    }
}

void BM_TrackAroundPrediction(benchmark::State& state) { TrackStep(state, true); }
void BM_TrackWholeFrame(benchmark::State& state) { TrackStep(state, false); }

// Frame sizes and OpenCV thread counts: 720p and 1080p, one thread and four;
// the square in a tight box.
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"width", "height", "threads", "loose"});
    for (int threads : {1, 4}) {
        b->Args({1280, 720, threads, 0});
        b->Args({1920, 1080, threads, 0});
    }
}
// The step also for the ball in a loose box.
void TrackSizes(benchmark::internal::Benchmark* b)
{
    Sizes(b);
    for (int threads : {1, 4}) {
        b->Args({1280, 720, threads, 1});
        b->Args({1920, 1080, threads, 1});
    }
}
}  // namespace

// The camera recording against its frame period of 1/15 s (counter
// "period_ratio"): writing one 1080p frame, and the GUI thread's work per
// grabbed frame (scaling to the video area, the red dot, the frame mark,
// the pixmap) while a run is marked.
constexpr double FramePeriodMs = 1000.0 / 15;

QImage Picture1080(int n)
{
    QImage image(1920, 1080, QImage::Format_RGB888);
    image.fill(QColor(n * 7 % 256, 90, 160));
    QPainter p(&image);
    p.fillRect(100 + n * 13 % 1500, 200, 200, 200, Qt::yellow);
    return image;
}

void BM_WriteFrame1080(benchmark::State& state)
{
    QTemporaryDir dir;
    CMediaWriter writer;
    CMediaWriter::Settings settings;
    settings.m_Path = QDir(dir.path()).filePath(QStringLiteral("w.avi"));
    settings.m_Size = QSize(1920, 1080);
    if (!writer.Open(settings)) {
        state.SkipWithError(writer.ErrorText().toStdString().c_str());
        return;
    }
    QList<QImage> pictures;
    for (int i = 0; i < 8; ++i)
        pictures << Picture1080(i);
    int i = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        writer.WriteVideo(pictures.at(i++ % pictures.size()));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetLabel(writer.VideoEncoderName().toStdString());
    writer.Close();
    state.counters["period_ratio"] = total / state.iterations() / FramePeriodMs;
}

void BM_GuiPerGrabbedFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    FakeDevices devices;
    CSciventaSignals hub;
    CDataManager store;
    CWorkspaceBase ws;
    ws.m_pSignals = &hub;
    ws.SetDataStore(&store);
    ws.resize(1300, 900);
    auto* w = new CVideoAnlysisWindow(&ws, Qt::SubWindow);
    w->SetupWindow();
    ws.addSubWindow(w);
    w->resize(960, 620);
    w->m_pRecorder->encoder()->setFilePath(QDir(dir.path()).filePath(QStringLiteral("g.avi")));
    if (!w->m_pRecorder->start()) {
        state.SkipWithError("recorder did not start");
        return;
    }
    CDataFolder* run = store.CreateFolder();
    const int key = store.CreateBranch(-1, 1.0, 0, 0, run->m_Id);
    run->AddKey(key);
    w->m_nLinkedFolderId = run->m_Id;
    w->m_bRunActive = true;
    const QImage picture = Picture1080(1);
    int n = 0;
    double total = 0;
    for (auto _ : state) {
        store.GetBranch(key)->AddSample(n, n);
        const auto t0 = std::chrono::steady_clock::now();
        w->grabberFrameArrived(picture, n);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        state.SetIterationTime(ms / 1000.0);
        ++n;
    }
    w->m_pRecorder->stop();
    state.counters["period_ratio"] = total / state.iterations() / FramePeriodMs;
    state.counters["marks"] = run->m_FrameMarks.size();
    delete w;
}

BENCHMARK(BM_WriteFrame1080)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_GuiPerGrabbedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ReadFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(Frames);
BENCHMARK(BM_DecodeFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(Frames);
BENCHMARK(BM_TrackAroundPrediction)->Apply(TrackSizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Frames);
BENCHMARK(BM_TrackWholeFrame)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Frames);
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
