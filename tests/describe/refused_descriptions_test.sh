#!/bin/bash
# The build's readers of the window description on a small description that
# they read, and on that description broken one way at a time: each broken
# one is refused with exit status 1 and a message that says what is wrong.
#
# usage: refused_descriptions_test.sh DESCRIBE_WINDOW [SPLIT_WINDOW]
set -u
describe=$1
split=${2:-}
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

read -r -d '' valid <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>MainWindow</class>
 <widget class="QMainWindow" name="MainWindow">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>100</width><height>50</height></rect>
  </property>
  <widget class="QWidget" name="centralwidget">
   <widget class="QPushButton" name="BitBtnOne">
    <property name="text"><string> </string></property>
   </widget>
   <widget class="QTabWidget" name="Pages">
    <property name="currentIndex"><number>0</number></property>
    <widget class="QWidget" name="PageA">
     <attribute name="title"><string>A &amp; B</string></attribute>
     <widget class="QLabel" name="LabelA"/>
    </widget>
    <widget class="QWidget" name="PageB">
     <attribute name="title"><string>B</string></attribute>
     <widget class="QLabel" name="LabelB"/>
    </widget>
   </widget>
  </widget>
  <widget class="QMenuBar" name="menubar">
   <addaction name="MenuItemQuit"/>
  </widget>
  <action name="MenuItemQuit">
   <property name="text"><string>Выход</string></property>
  </action>
 </widget>
 <tabstops>
  <tabstop>BitBtnOne</tabstop>
  <tabstop>LabelB</tabstop>
 </tabstops>
</ui>
XML

# The valid description is read: a caption of one blank stays a blank, a
# reference is resolved, and the split moves the second page's label and
# tab stop to a description of its own.
printf '%s\n' "$valid" >"$work/valid.ui"
if "$describe" "$work/valid.ui" "$work/controls.cpp" "$work/pictures.txt" 2>"$work/errors"; then
  grep -q '\.name = "BitBtnOne".*' "$work/controls.cpp" || fail "valid: no row of BitBtnOne"
  grep -q '\.caption = " ",' "$work/controls.cpp" || fail "valid: the caption of one blank is lost"
  grep -q '\.caption = "A & B",' "$work/controls.cpp" || fail "valid: &amp; not read as &"
  grep -q '\.caption = "Выход",' "$work/controls.cpp" || fail "valid: no menu item"
else
  fail "valid description refused: $(cat "$work/errors")"
fi
if [[ -n "$split" ]]; then
  mkdir -p "$work/split"
  if "$split" "$work/valid.ui" "$work/split" 2>"$work/errors"; then
    grep -q 'LabelB' "$work/split/late_page_1.ui" || fail "split: LabelB not on its late page"
    grep -q 'LabelB' "$work/split/window_at_start.ui" && fail "split: LabelB still in the window"
    grep -q 'LabelA' "$work/split/window_at_start.ui" || fail "split: the first page emptied"
    grep -q 'kLatePages = {' "$work/split/ui_late_pages.h" || fail "split: no table of late pages"
  else
    fail "valid description refused by the split: $(cat "$work/errors")"
  fi
fi

# expect_refusal NAME MESSAGE SED_SCRIPT: the valid description edited by
# SED_SCRIPT must be refused with MESSAGE (a grep -E pattern).
expect_refusal() {
  local name=$1 message=$2 edit=$3
  printf '%s\n' "$valid" | sed -e "$edit" >"$work/$name.ui"
  "$describe" "$work/$name.ui" "$work/$name.cpp" "$work/$name.txt" 2>"$work/$name.errors"
  local status=$?
  [[ $status -eq 1 ]] || fail "$name: exit status $status, not 1"
  grep -qE "$message" "$work/$name.errors" ||
    fail "$name: said \"$(cat "$work/$name.errors")\", not /$message/"
  [[ -e "$work/$name.cpp" ]] && fail "$name: a table was written"
}

expect_refusal unclosed 'unclosed.ui: line [0-9]+: Start-end tags mismatch' '/<\/ui>/d'
expect_refusal mismatched 'line 6: ' 's|</rect>|</rectangle>|'
expect_refusal not_a_description 'not a window description: <form>' 's/<ui version="4.0">/<form>/; s|</ui>|</form>|'
expect_refusal no_main_window 'the description has no main window' 's/QMainWindow/QDialog/'
expect_refusal unknown_class 'widget BitBtnOne: unknown class QSlider' 's/QPushButton/QSlider/'
expect_refusal menu_entry_undescribed 'menu entry MenuItemGone is not described' 's/addaction name="MenuItemQuit"/addaction name="MenuItemGone"/'
expect_refusal tab_stop_of_nothing 'tab stop BitBtnTwo is no control' 's|<tabstop>BitBtnOne|<tabstop>BitBtnTwo|'
expect_refusal place_incomplete '<rect> has no <y>' 's|<y>0</y>||'
expect_refusal size_not_a_number "width: not a whole number: 'wide'" 's|<width>100|<width>wide|'
expect_refusal two_of_a_name 'two controls named LabelA' 's/name="LabelB"/name="LabelA"/'
expect_refusal property_without_value 'property text has no single value' 's|<string> </string>||'

"$describe" "$work/missing.ui" "$work/x.cpp" "$work/x.txt" 2>"$work/errors"
[[ $? -eq 1 ]] && grep -q "cannot read $work/missing.ui" "$work/errors" || fail "missing file: $(cat "$work/errors")"

if [[ -n "$split" ]]; then
  "$split" "$work/unclosed.ui" "$work/split" 2>"$work/errors"
  [[ $? -eq 1 ]] && grep -qE '^undracalc-split-window: line [0-9]+: ' "$work/errors" ||
    fail "split of a malformed description: $(cat "$work/errors")"
  "$split" "$work/not_a_description.ui" "$work/split" 2>"$work/errors"
  [[ $? -eq 1 ]] && grep -q 'not a window description' "$work/errors" ||
    fail "split of another document: $(cat "$work/errors")"
  "$split" "$work/missing.ui" "$work/split" 2>"$work/errors"
  [[ $? -eq 1 ]] && grep -q "cannot read $work/missing.ui" "$work/errors" ||
    fail "split of a missing file: $(cat "$work/errors")"
fi

end_checks
