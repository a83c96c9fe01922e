// Speed of the template searches on a capture that looks like the game: a noisy felt texture.
#include <benchmark/benchmark.h>

#include <random>

#ifdef TAVLO_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include "vision/pixel_probes.h"
#include "vision/symbol_reader.h"

namespace {

RgbImage Felt(int width, int height) {
  std::mt19937 generator(5);
  std::uniform_int_distribution<int> noise(-12, 12);
  RgbImage image(width, height);
  for (Colour& pixel : image.pixels)
    pixel = MakeColour(30 + noise(generator), 110 + noise(generator), 50 + noise(generator));
  return image;
}

// Dark letters on a peach button, like the PASS label.
RgbImage Label(int width, int height) {
  RgbImage label(width, height, MakeColour(250, 200, 160));
  for (int y = 2; y < height - 2; ++y)
    for (int x = 2; x < width - 2; ++x)
      if ((x / 3 + y / 2) % 3 == 0)
        label.At(x, y) = MakeColour(80, 40, 20);
  return label;
}

// A cyan and teal detail, like an anchor of the table's artwork.
RgbImage Anchor() {
  RgbImage anchor(19, 19, MakeColour(0, 128, 128));
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x)
      if ((x - 9) * (x - 9) + (y - 9) * (y - 9) < 30)
        anchor.At(x, y) = MakeColour(80, 230, 230);
  return anchor;
}

void Paste(RgbImage& image, const RgbImage& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      image.At(left + x, top + y) = picture.At(x, y);
}

// The PASS button's click target with the origin at (100, 50).
constexpr Rect kPassTarget{424, 272, 500, 309};
// The top-left quarter of a 1920 × 1080 window.
constexpr Rect kQuarter{0, 0, 960, 540};

void LabelSearch(benchmark::State& state, bool present, bool tolerant) {
  RgbImage capture = Felt(848, 900);
  const RgbImage label = Label(37, 10);
  if (present)
    Paste(capture, label, 440, 290);
  Point point;
  for (auto _ : state) {
    const bool found = tolerant ? FindTemplateTolerant(capture, label, kPassTarget, 35, 20, point)
                                : FindTemplate(capture, label, kPassTarget, 35, point);
    if (found != present)
      state.SkipWithError("wrong answer");
  }
}
BENCHMARK_CAPTURE(LabelSearch, found, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LabelSearch, absent, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LabelSearch, tolerant_found, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LabelSearch, tolerant_absent, false, true)->Unit(benchmark::kMicrosecond);

void AnchorSearch(benchmark::State& state, bool present, bool tolerant) {
  RgbImage capture = Felt(1920, 1080);
  const RgbImage anchor = Anchor();
  if (present)
    Paste(capture, anchor, 700, 400);
  Point point;
  for (auto _ : state) {
    const bool found = tolerant ? FindTemplateTolerant(capture, anchor, kQuarter, 35, 10, point)
                                : FindTemplate(capture, anchor, kQuarter, 35, point);
    if (found != present)
      state.SkipWithError("wrong answer");
  }
}
BENCHMARK_CAPTURE(AnchorSearch, found, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnchorSearch, absent, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnchorSearch, tolerant_found, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnchorSearch, tolerant_absent, false, true)->Unit(benchmark::kMillisecond);

#ifdef TAVLO_BENCH_OPENCV
cv::Mat ToMat(const RgbImage& image) {
  cv::Mat mat(image.height, image.width, CV_8UC3);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Colour c = image.At(x, y);
      mat.at<cv::Vec3b>(y, x) = cv::Vec3b(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
    }
  return mat;
}

// The same searches with OpenCV's full squared-difference map and its minimum.
void OpenCvSearch(benchmark::State& state, const RgbImage& capture, const RgbImage& picture,
                  const Rect& rect) {
  const cv::Mat area = ToMat(capture)(
      cv::Rect(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1));
  const cv::Mat templ = ToMat(picture);
  cv::Mat scores;
  for (auto _ : state) {
    cv::matchTemplate(area, templ, scores, cv::TM_SQDIFF);
    double best;
    cv::minMaxLoc(scores, &best);
    benchmark::DoNotOptimize(best);
  }
}

void OpenCvLabel(benchmark::State& state) {
  OpenCvSearch(state, Felt(848, 900), Label(37, 10), kPassTarget);
}
BENCHMARK(OpenCvLabel)->Unit(benchmark::kMicrosecond);

void OpenCvAnchor(benchmark::State& state) {
  OpenCvSearch(state, Felt(1920, 1080), Anchor(), kQuarter);
}
BENCHMARK(OpenCvAnchor)->Unit(benchmark::kMillisecond);
#endif

// A rank set as large as the game's: 68 glyphs of 10 × 16 pixels, and the corner of a card
// showing one of them in red.
void CornerRead(benchmark::State& state) {
  std::mt19937 generator(9);
  std::vector<GlyphImage> glyphs(68);
  for (GlyphImage& glyph : glyphs) {
    for (int y = 0; y < 16; ++y) {
      auto& row = glyph.rows.emplace_back(12, 0);
      for (int x = 1; x < 11; ++x)
        row[x] = (x == 1 || y == 0 || y == 15 || generator() % 2);
    }
  }
  std::vector<int> table = {kRankSet, 75, 0};
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::vector<int> runs = EncodeRuns(glyphs[i]);
    table.insert(table.end(), runs.begin(), runs.end());
    table.push_back(-static_cast<int>('A' + i % 26));
  }
  table.push_back(kGlyphSectionEnd);

  ScreenCapture capture;
  capture.image = RgbImage(24, 23, MakeColour(255, 255, 255));
  const GlyphImage& shown = glyphs[40];
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x)
      if (shown.rows[y][x])
        capture.image.At(5 + x, 3 + y) = MakeColour(170, 15, 15);
  TextRecog recog(capture, table);
  SymbolReader symbols(recog);
  for (auto _ : state)
    benchmark::DoNotOptimize(symbols.ReadRankText({0, 0, 23, 22}));
}
BENCHMARK(CornerRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
