#pragma once

#include <span>
#include <string_view>

#include "core/tbase.h"

// Every handler that takes only its sender, by name. The window binds its
// controls' events through this table and the replay player calls handlers
// through it, so a name can never be bound in one and missing in the other.
struct HandlerEntry {
  std::string_view name;
  Handler method;
};

std::span<const HandlerEntry> HandlerTable();
const HandlerEntry* FindHandler(std::string_view name);
