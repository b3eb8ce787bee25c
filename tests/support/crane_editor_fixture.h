#pragma once

#include "crane/formaccess.h"
#include "crane/unit_crane.h"
#include "support/main_window_fixture.h"

#include <QLineEdit>

#include <memory>

// The crane editor as while a crane is being loaded: the change events of its edits store nothing,
// so a part can fill and read its page on its own.
class CraneEditorTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form = std::make_unique<TFormCrane>();
        form->Filling = true;
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }
    QLineEdit* Edit(const char* name) const { return FormControl<QLineEdit>(form.get(), name); }
    QString Text(const char* name) const { return Edit(name)->text(); }

    std::unique_ptr<TFormCrane> form;
};
