#pragma once

// The creator without a window: a view that records what it is told, over recorders for the
// desktop, the dialogs and the error reports. For tests of start-up, the folder field and the
// commands, which need no display.

#include "catalogue/TemplateStore.h"
#include "control/SampleCreator.h"
#include "folder/Settings.h"
#include "support/Fakes.h"
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class RecordingView : public SampleCreatorView {
public:
    QStringList calls; // what start-up asked, in order: "caption", "icon", "skin", ...
    QString caption;
    QString folderText;
    QImage preview;
    QString previewName;
    int selectedRow = -1;
    QList<bool> busy;                 // each change of the busy pointer
    SampleCreator* creator = nullptr; // a text set in the field reaches it, as the window's does
    std::function<void(const QString&)> failAt; // throws for the call of that name

    QWidget* window() override { return nullptr; }
    void applySkin(const QString& file) override { call(QStringLiteral("skin ") + file); }
    void setCaption(const QString& text) override {
        call(QStringLiteral("caption"));
        caption = text;
    }
    void setStartIcon() override { call(QStringLiteral("icon")); }
    void setHandCursor(const QString& file) override { call(QStringLiteral("cursor ") + file); }
    void setListHeader() override { call(QStringLiteral("header")); }
    void fitListColumn() override { call(QStringLiteral("column")); }
    qreal previewRatio() const override { return 1.0; }
    void showPreview(const QImage& picture, const QString& name) override {
        call(QStringLiteral("preview"));
        preview = picture;
        previewName = name;
    }
    void selectRow(int row) override {
        call(QStringLiteral("select"));
        selectedRow = row;
        if (creator)
            creator->selectRow(row);
    }
    void setFolderText(const QString& text) override {
        call(QStringLiteral("folder"));
        if (text == folderText)
            return; // a line edit signals only a change
        folderText = text;
        if (creator)
            creator->setFolderText(text);
    }
    void showBusy(bool on) override { busy << on; }

private:
    void call(const QString& name) {
        calls << name;
        if (failAt)
            failAt(name);
    }
};

struct CreatorFixture {
    RecordingDesktop desktop;
    RecordingDialogs dialogs;
    RecordingReporter errors;
    RecordingView view;
    std::unique_ptr<TemplateStore> store;
    QTemporaryDir appDir;
    double drawValue = 0.5;
    RandomDraw draw; // when set, in place of drawValue (make() again to use it)
    std::optional<QString> temp;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<SampleCreator> creator;

    explicit CreatorFixture(std::unique_ptr<TemplateStore> s = std::make_unique<TemplateStore>())
        : store(std::move(s)) {
        make();
    }

    // A creator of its own, as on a new start of the program; settings stay as stored.
    void make() {
        creator.reset();
        settings = std::make_unique<Settings>();
        creator = std::make_unique<SampleCreator>(
            SampleCreator::Services{desktop, dialogs, *store, *settings, errors,
                                    draw ? draw : RandomDraw([this] { return drawValue; }),
                                    appDir.path(), [this] { return temp; }});
        view = RecordingView();
        view.creator = creator.get();
        creator->attach(view);
    }

    // Starts a create and waits for it to end. Returns whether it started.
    bool create() {
        QSignalSpy finished(&creator->createCommand(), &CreateCommand::finished);
        const bool wasRunning = creator->isCreating();
        creator->createPresentation();
        if (wasRunning)
            return false;
        return finished.count() > 0 || finished.wait(30000);
    }
};
