#pragma once

#include <QObject>
#include <functional>
#include <string_view>
#include <vector>

class QTabWidget;
class QWidget;

// The pages of the page control other than the one shown at start stay
// empty while the window starts: their controls are built, laid out and
// drawn when the page is first shown, or as soon as anything asks for one of
// them, whichever comes first. Until then nothing of them can be seen or
// reached.
class LatePages : public QObject {
 public:
  // FILLED runs for each page right after its controls were built into it.
  LatePages(QTabWidget& pages, std::function<void(QWidget& page)> filled);

  // Fills the page that holds the control, if that page is still empty.
  void FillPageOf(std::string_view control);
  void FillAll();
  // Whether the control lies on a page still empty: it is built with it.
  bool Waits(std::string_view control) const;

 private:
  // The still empty page that holds the control, or null.
  QWidget* EmptyPageOf(std::string_view control) const;
  void Fill(QWidget* page);

  QTabWidget& pages_;
  std::function<void(QWidget&)> filled_;
  std::vector<QWidget*> empty_;
};
