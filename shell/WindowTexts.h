#pragma once

#include <QList>
#include <QString>

class TForm1;

// Every text of the window in the language in use, for checking a translation: the texts on
// screen, each with whether it fits the place the window gives it, and the texts told to
// assistive technology. The build refuses a translation whose texts do not fit; the tests find
// texts left untranslated.
namespace WindowTexts {

struct Text
{
    QString where; // the control, and what it shows there
    QString text;
    QString problem; // how the text does not fit its place; empty when it fits or is not shown
};

// Shows each text where the window shows it (the descriptions in the label, the captions on the
// picture, the markers on the strip), measures it there and leaves the window as the menu shows it.
QList<Text> of(TForm1 &form);

} // namespace WindowTexts
