#pragma once
// An editable combo box made as QComboBox::setEditable(true) makes it, but with its drop-down
// list left to Qt to make when first needed. setEditable makes the list at once (a popup
// window with its own list view, scroll bars and delegate): most of what a window's editable
// combo boxes cost to build, and the list of many is never opened.

class QComboBox;

namespace forms {

// Gives `combo` (not yet editable) its edit field, as setEditable(true) does.
void makeEditable(QComboBox* combo);
// Before the list shows: what setEditable(true) leaves on the list that a list made for an
// editable combo box may lack (under some styles, its vertical scroll bar).
void prepareEditableList(QComboBox* combo);

}  // namespace forms
