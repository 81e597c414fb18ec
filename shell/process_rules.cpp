/*
 * Sets one process-wide signal disposition, where the platform defines that signal.
 */
#include "shell/process_rules.h"

#include <csignal>

void ApplyProcessRules() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
