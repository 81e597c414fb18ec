/*
 * Puts off building the listed pages until they are needed. The constructor notes which pages
 * start empty; a page change, a request for a control or FillAll then leads to Fill, which builds
 * the page and hands it to the callback. The list of empty pages, shared by all of these, makes
 * each page be built once.
 */
#include "app/late_pages.h"

#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "app/qt_text.h"
#include "app/window_description.h"
#include "shell/described_controls.h"
#include "ui_late_pages.h"

namespace {

const LatePage* LateOne(const QWidget& page) {
  const QByteArray name = page.objectName().toUtf8();
  for (const LatePage& late : kLatePages) {
    if (name == late.name) return &late;
  }
  return nullptr;
}

}  // namespace

LatePages::LatePages(QTabWidget& pages, std::function<void(QWidget& page)> filled)
    : pages_(pages), filled_(std::move(filled)) {
  for (int i = 0; i < pages.count(); ++i) {
    if (i != pages.currentIndex() && LateOne(*pages.widget(i)) != nullptr) {
      empty_.push_back(pages.widget(i));
    }
  }
  // With no current page the index is -1 and the widget null, which Fill ignores.
  connect(&pages, &QTabWidget::currentChanged, this,
          [this](int index) { Fill(pages_.widget(index)); });
}

void LatePages::FillPageOf(std::string_view control) {
  if (QWidget* page = EmptyPageOf(control)) Fill(page);
}

void LatePages::FillAll() {
  while (!empty_.empty()) Fill(empty_.front());
}

bool LatePages::Waits(std::string_view control) const { return EmptyPageOf(control) != nullptr; }

QWidget* LatePages::EmptyPageOf(std::string_view control) const {
  const DescribedControl* page = PageOf(control);
  if (page == nullptr) return nullptr;
  const QString name = ToQString(page->name);
  const auto found = std::find_if(empty_.begin(), empty_.end(), [&name](const QWidget* empty) {
    return empty->objectName() == name;
  });
  return found == empty_.end() ? nullptr : *found;
}

void LatePages::Fill(QWidget* page) {
  const auto found = std::find(empty_.begin(), empty_.end(), page);
  if (found == empty_.end()) return;
  // Taken off before building, so that a request made meanwhile does not build the page twice;
  // FillAll's loop also ends by this.
  empty_.erase(found);
  SetUpDescribedPage([page] { LateOne(*page)->build(*page); });
  // A control made in a page that shows already is not shown with it.
  if (page->isVisible()) {
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // A control hidden or shown on purpose while being built keeps that state.
      if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
    }
  }
  filled_(*page);
}
