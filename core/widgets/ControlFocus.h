// Keyboard focus shared by every window of both programs: a control that
// holds a fault is brought into view with its text selected, and Tab enters
// a radio group at its checked button.
#pragma once

class QAbstractButton;
class QWidget;

// Shows the control to the user: the tab pages that hold it become current,
// the scroll areas around it scroll to it, it takes the focus, and the text
// of an edit or of an editable list is selected so that the next key
// replaces it. A number edit calls it when its text is no number.
void FocusFaultyControl(QWidget *aControl);

// Of the radio group of aButton (its exclusive button group, or the
// auto-exclusive checkable buttons that share its parent: radio buttons,
// the Single/Double tool buttons) only the checked button takes the focus
// by Tab, the first one when none is checked; the others take it by click
// and by the arrow keys. Nothing for a button outside such a group.
void KeepRadioGroupTabStop(QAbstractButton *aButton);
// The same for every radio group of a window. The application calls it
// before every Tab and Backtab, and for each checkable button before it
// is first shown, so that Tab enters a group at its checked button.
void KeepRadioGroupTabStops(QWidget *aWindow);
