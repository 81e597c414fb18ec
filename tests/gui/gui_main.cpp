// The window tests run on Qt's offscreen platform unless another is chosen:
// a 1920 x 1080 screen, and below it a 1024 x 768 one, on which the window
// does not fit at its own place; further below an 800 x 600 one, on which it
// fits only drawn smaller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kScreens = R"({
  "screens": [
    {"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "small", "x": 0, "y": 1080, "width": 1024, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "tiny", "x": 0, "y": 1848, "width": 800, "height": 600,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
})";

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path screens = std::filesystem::temp_directory_path() /
                                        ("undracalc-screens-" + std::to_string(getpid()) + ".json");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::ofstream(screens) << kScreens;
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str());
  }
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove(screens, ignored);
  return result;
}
