#include "app/window_description.h"

#include <QMainWindow>

#include "ui_main_window.h"

// The pictures live in a static library; their resource table is linked in
// by name.
static void LoadPictures() { Q_INIT_RESOURCE(pictures); }

void SetUpDescription(QMainWindow& window) {
  LoadPictures();
  // The generated class only holds pointers to the controls it creates,
  // which the window owns.
  Ui::MainWindow ui;
  ui.setupUi(&window);
}
