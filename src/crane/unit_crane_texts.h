#pragma once

#include <QString>

#include <array>
#include <span>

class QObject;
class QWidget;

// The crane editor's texts, set by control name from the main window's text table, so that this
// code needs no form header. Controls the form lacks are passed over.

// How a control's caption is made from the text of its key.
enum class TTextRule {
    Plain, // the text alone: tabs, buttons, check box, group, labels without colon, unit labels
    Colon, // the text and ":": labels in front of an edit or a picker
    Blank, // " " and the text: the caption panels of the composed superstructure
    Hint,  // the text as the control's tool tip
};

struct TControlText {
    const char* Control;
    const char* Key;
    TTextRule Rule;
};

// What follows a list column's title.
enum class TColumnSuffix { None, WeightUnit, InchMark };

struct TColumnTitle {
    const char* Key; // nullptr: the fixed title "ID"
    TColumnSuffix Suffix = TColumnSuffix::None;
};

struct TListTitles {
    const char* List;
    int Count;
    std::array<TColumnTitle, 10> Columns;
};

std::span<const TControlText> CraneFormTexts();
// The labels beside the length edits; they show the working database's length unit.
std::span<const char* const> CraneLengthUnitLabels();
std::span<const TListTitles> CraneListTitles();

// Every caption, hint, unit label and list column title of the crane editor in the current
// language and the working database's unit; the source type list is refilled, keeping its choice.
void ApplyCraneFormTexts(QWidget* form);

// The caption of stRotationCenterFromBack for a chassis type: type 2 measures from the rear to the
// zero axis, the others to the slewing centre.
QString RotationCenterCaption(int chassisType);
// Sets that caption from cboChassisType's index.
void ApplyRotationCenterCaption(QWidget* form);

// Sets a control's caption: a tab page's tab text, a group box's title, a label's, button's or
// action's text.
void SetCaption(QObject* control, const QString& text);
void SetControlCaption(QObject* form, const char* name, const QString& text);
