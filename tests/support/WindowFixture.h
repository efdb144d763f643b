#pragma once

// The main window for widget tests: over a creator of its own, made from the services a test hands
// in, with recorders for the desktop, the dialogs, the error reports and the skin.

#include "app/Appearance.h"
#include "app/ErrorReporting.h"
#include "app/MainWindow.h"
#include "catalogue/TemplateStore.h"
#include "control/SampleCreator.h"
#include "folder/Settings.h"
#include "support/Fakes.h"
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

class RecordingSkin : public Skin {
public:
    QStringList calls;
    void load(const QString& path) override { calls << QStringLiteral("load(%1)").arg(path); }
    void applyTo(QWidget* w) override {
        calls << QStringLiteral("applyTo(%1)").arg(w->objectName());
    }
};

namespace detail {
// Made before the window, which needs the creator at once.
struct CreatorOfTestWindow {
    struct Services {
        platform::Desktop& desktop;
        platform::Dialogs& dialogs;
        const TemplateStore& store;
        Skin& skin;
        RandomDraw draw;
        QString applicationFolder;
        std::function<std::optional<QString>()> tempFolder;
        RecordingReporter* errors = nullptr; // else the window's failures are only shown
    };
    explicit CreatorOfTestWindow(const Services& s)
        : errorDialog(s.dialogs)
        , creator({s.desktop, s.dialogs, s.store, settings, reporter(s), s.draw,
                   s.applicationFolder, s.tempFolder}) {}

    ErrorReporter& reporter(const Services& s) {
        if (!s.errors)
            return errorDialog;
        s.errors->next = &errorDialog;
        return *s.errors;
    }

    Settings settings;
    ErrorDialog errorDialog;
    SampleCreator creator;
};
} // namespace detail

// A MainWindow as the program makes it: its failures go to the error dialog over the test's
// dialogs, and to the test's reporter first when it gives one.
class TestWindow : private detail::CreatorOfTestWindow, public MainWindow {
public:
    using Services = detail::CreatorOfTestWindow::Services;
    explicit TestWindow(const Services& s)
        : CreatorOfTestWindow(s)
        , MainWindow(creator, s.skin) {
        errorDialog.setOwner(this);
    }
    SampleCreator& sampleCreator() { return creator; }
    bool isCreating() const { return creator.isCreating(); }
    void createPresentation() { creator.createPresentation(); }
};

// Everything the main window needs, with recorders, a draw that never opens the home page, and an
// application folder of its own.
struct WindowFixture {
    RecordingDesktop desktop;
    RecordingDialogs dialogs;
    RecordingReporter errors;
    RecordingSkin skin;
    TemplateStore store;
    QTemporaryDir appDir;
    double drawValue = 0.5;
    std::optional<QString> temp;

    explicit WindowFixture(std::vector<TemplateRecord> records = TemplateStore::embeddedRecords())
        : store(std::move(records)) {}

    TestWindow::Services services() {
        return TestWindow::Services{desktop,
                                    dialogs,
                                    store,
                                    skin,
                                    [this] { return drawValue; },
                                    appDir.path(),
                                    [this] { return temp; },
                                    &errors};
    }
    QList<int> errorLabels() const { return errors.labels(); }
};
