#include "app/keys_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/qt_text.h"
#include "shell/keys_window_text.h"

namespace {

constexpr char kObjectName[] = "KeysWindow";
constexpr int kColumns = 3;
// At most this size, and never more than the screen's work area less room
// for the frame: within the smallest screen the calculator fits on.
constexpr QSize kLargest(980, 720);
constexpr QSize kFrameRoom(16, 48);

QString Html(const std::string& text) { return ToQString(text).toHtmlEscaped(); }

QString GroupHtml(const KeysGroup& group) {
  QString html = QStringLiteral("<p><b>%1</b></p><table cellspacing=\"2\">").arg(Html(group.title));
  for (const KeysLine& line : group.lines) {
    html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(Html(line.keys), Html(line.meaning));
  }
  return html + QStringLiteral("</table>");
}

// The groups side by side in columns of about equal height: the largest
// group first, each into the shortest column so far; within a column, and
// from column to column, the groups keep their order.
QString ColumnsHtml(const std::vector<KeysGroup>& groups) {
  const auto height = [&groups](std::size_t group) { return groups[group].lines.size() + 2; };
  std::vector<std::size_t> largestFirst(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) largestFirst[i] = i;
  std::ranges::stable_sort(largestFirst, std::greater<>(), height);
  std::array<std::vector<std::size_t>, kColumns> columns;
  std::array<std::size_t, kColumns> heights{};
  for (const std::size_t group : largestFirst) {
    const auto shortest = std::ranges::min_element(heights) - heights.begin();
    columns[shortest].push_back(group);
    heights[shortest] += height(group);
  }
  for (auto& column : columns) std::ranges::sort(column);
  std::ranges::sort(columns, {},
                    [](const auto& column) { return column.empty() ? SIZE_MAX : column.front(); });
  QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"8\"><tr>");
  for (const auto& column : columns) {
    html += QStringLiteral("<td valign=\"top\" width=\"33%\">");
    for (const std::size_t group : column) html += GroupHtml(groups[group]);
    html += QStringLiteral("</td>");
  }
  return html + QStringLiteral("</tr></table>");
}

}  // namespace

void OpenKeysWindow(QWidget& window) {
  if (auto* open = window.findChild<QDialog*>(kObjectName)) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* dialog = new QDialog(&window);
  dialog->setObjectName(kObjectName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(ToQString(kKeysWindowTitle));
  // A window of its own takes the calculator's font only when told.
  dialog->setFont(window.font());
  // One read-only text, which a screen reader reads line by line and which
  // scrolls when the screen is small.
  auto* text = new QTextBrowser;
  text->setAccessibleName(ToQString(kKeysWindowTitle));
  text->setHtml(ColumnsHtml(KeysWindowGroups()));
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(text);

  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QSize size = kLargest;
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size() - kFrameRoom);
    dialog->resize(size);
    dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  } else {
    dialog->resize(size);
  }
  dialog->show();
  // The keyboard goes to it at once, with a window manager or without.
  dialog->raise();
  dialog->activateWindow();
}
