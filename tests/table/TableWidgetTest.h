#pragma once
// Fixture of the table core's widget tests: the widget test's headless engine and root frame, its own
// settings store, and a stand-in picture of its catalogue size for every picture the catalogue lists.

#include "support/IsolatedStorage.h"
#include "ui/WidgetTest.h"
#include "util/CAssets.h"

class TableWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (const assets::Asset& a : assets::All()) {
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);
            }
        }
    }

    support::IsolatedStorage storage;
};
