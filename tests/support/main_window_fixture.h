#pragma once

#include "app/prompt.h"
#include "app/unit_main.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh main window (and so a fresh working database and text table) for each test, with every
// message box and dialog answered by a script.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        promptScope = std::make_unique<ScopedPrompt>(prompt);
        main = std::make_unique<TQelMain>();
    }
    void TearDown() override
    {
        main.reset();
        promptScope.reset();
    }

    ScriptedPrompt prompt;
    std::unique_ptr<ScopedPrompt> promptScope;
    std::unique_ptr<TQelMain> main;
};
