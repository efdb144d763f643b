#include "control/SampleCreator.h"

#include "catalogue/TemplateStore.h"
#include "common/BackgroundTask.h"
#include "common/Failure.h"
#include "common/StepRunner.h"
#include "common/Texts.h"
#include "control/OptionalFile.h"
#include "folder/FolderBrowser.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/ImageReading.h"
#include <QDir>
#include <QImage>

SampleCreator::SampleCreator(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , catalogue_(services_.store)
    , createCommand_(CreateCommand::Services{
          catalogue_, services_.desktop, services_.errors,
          [this](const QString& text) { inform(text); }, services_.tempFolder,
          [this](bool busy) {
              if (view_)
                  view_->showBusy(busy);
          },
          [this] { return owner(); }, services_.betweenChunksOnGuiThread})
    // Once per run: the next keystroke would only fail the same way.
    , folderStore_(services_.settings,
                   [this] { tellSettingsTrouble(outputFolderNotStoredText()); }) {}

SampleCreator::~SampleCreator() {
    folderStore_.finish();
}

void SampleCreator::attach(SampleCreatorView& view) {
    view_ = &view;
}

QWidget* SampleCreator::owner() const {
    return view_ ? view_->window() : nullptr;
}

void SampleCreator::inform(const QString& text) {
    services_.dialogs.message(owner(), text, MessageCaption, platform::MessageIcon::None);
}

// Start-up ----------------------------------------------------------------------------------

bool SampleCreator::startUp() {
    Q_ASSERT(view_);
    SampleCreatorView& view = *view_;
    // The probe for a presentation application asks the desktop's type registry, which takes a
    // while; it runs while the window is built and is awaited before the window is shown.
    platform::Desktop& desktop = services_.desktop;
    bool available = false;
    BackgroundTask probe([&desktop, &available] {
        try {
            available = desktop.presentationApplicationAvailable();
        } catch (...) {
            // Whatever goes wrong in the probe means the same as no application.
        }
    });

    // The first preview is decoded meanwhile too, on the other core; the list step then finds it
    // in the store's cache, and a failure is met again, and reported, in that step.
    const TemplateStore& store = services_.store;
    platform::prepareImageReadingOnOtherThreads();
    BackgroundTask firstPreview([&store, ratio = view.previewRatio()] {
        try {
            if (store.count() > 0)
                store.thumbnail(1, ratio);
        } catch (...) {
        }
    });

    const QString skinFile = optionalFilePath(OptionalFile::Skin, services_.applicationFolder);
    const QString cursorFile =
        optionalFilePath(OptionalFile::HandCursor, services_.applicationFolder);

    StepRunner steps(ErrorLocation::StartUp, services_.errors);
    steps.run(StartUpStep::ApplySkin, [&] {
        if (optionalFilePresent(skinFile))
            view.applySkin(skinFile);
    });
    steps.run(StartUpStep::SetCaption, [&] { view.setCaption(ProductName); });
    steps.run(StartUpStep::SetIcon, [&] { view.setStartIcon(); });
    if (steps.test(StartUpStep::FindHandCursor, [&] { return optionalFilePresent(cursorFile); }))
        steps.run(StartUpStep::LoadHandCursor, [&] { view.setHandCursor(cursorFile); });
    steps.run(StartUpStep::OpenHomePage,
              [&] { openHomePageAtRandom(services_.desktop, services_.draw); });
    firstPreview.wait();
    fillCatalogue(steps);
    steps.run(StartUpStep::FillFolderField, [&] { fillFolderField(); });
    probe.wait();
    bool goesOn = true;
    steps.run(StartUpStep::CheckPresentationApplication, [&] {
        if (!available) {
            services_.dialogs.message(owner(), noPresentationApplicationText(), MessageCaption,
                                      platform::MessageIcon::None);
            goesOn = false;
        }
    });
    return goesOn;
}

void SampleCreator::fillCatalogue(StepRunner& steps) {
    steps.run(StartUpStep::SetListHeader, [&] { view_->setListHeader(); });
    steps.run(StartUpStep::FitListColumn, [&] { view_->fitListColumn(); });
    int count = 0;
    steps.run(StartUpStep::CountTemplates, [&] { count = services_.store.count(); });
    for (int k = 1; k <= count; ++k)
        steps.run(StartUpStep::AddTemplate, [&] { catalogue_.add(k); });
    if (steps.test(StartUpStep::CheckCatalogueHasTemplates, [&] { return !catalogue_.isEmpty(); }))
        steps.run(StartUpStep::ShowFirstPreview, [&] {
            const int first = catalogue_.templateAt(0).value_or(1);
            view_->showPreview(services_.store.thumbnail(first, view_->previewRatio()),
                               listedName(first));
        });
    // The first row starts selected, matching the preview, so a create right away writes what is
    // shown.
    if (!catalogue_.isEmpty()) {
        selected_ = catalogue_.templateAt(0);
        view_->selectRow(0);
    }
}

// Catalogue ----------------------------------------------------------------------------------

void SampleCreator::selectRow(int row) {
    const std::optional<int> index = catalogue_.templateAt(row);
    // The row shown already (the window echoing a selection made here) needs nothing new.
    if (!index || index == selected_)
        return;
    selected_ = index;
    showPreview(*index);
}

QString SampleCreator::listedName(int templateIndex) const {
    const std::optional<int> row = catalogue_.rowOf(templateIndex);
    return row ? catalogue_.data(catalogue_.index(*row)).toString() : QString();
}

void SampleCreator::showSelectedPreview() {
    if (selected_)
        showPreview(*selected_);
}

void SampleCreator::showPreview(int templateIndex) {
    if (!view_)
        return;
    try {
        view_->showPreview(services_.store.thumbnail(templateIndex, view_->previewRatio()),
                           listedName(templateIndex));
    } catch (const Failure&) {
        // A picture that cannot be decoded leaves the previous one; the create still works.
    }
}

// Output folder ------------------------------------------------------------------------------

void SampleCreator::fillFolderField() {
    const QString defaultFolder = defaultOutputFolder(services_.desktop);
    if (!services_.settings.usable())
        tellSettingsTrouble(settingsUnreadableText());
    const QString stored = services_.settings.outputFolder(defaultFolder);
    if (!services_.settings.outputFolderIsText())
        storedFolderNotText_ = stored;
    view_->setFolderText(stored);
}

void SampleCreator::setFolderText(const QString& text) {
    folderText_ = text;
    folderStore_.store(text);
}

void SampleCreator::tellSettingsTrouble(const QString& text) {
    if (settingsTroubleTold_)
        return;
    settingsTroubleTold_ = true;
    inform(text.arg(QDir::toNativeSeparators(services_.settings.filePath())));
}

void SampleCreator::browseForFolder() {
    StepRunner steps(ErrorLocation::BrowseForFolder, services_.errors);
    chooseOutputFolder(steps, services_.dialogs, services_.settings, owner(), folderText_,
                       [this](const QString& text) {
                           if (view_)
                               view_->setFolderText(text);
                       });
}

// Help and create ----------------------------------------------------------------------------

void SampleCreator::showHelp() {
    StepRunner steps(ErrorLocation::Help, services_.errors);
    steps.run(HelpStep::ShowMessage, [&] { inform(helpText()); });
}

void SampleCreator::createPresentation() {
    // The stored look-alike, untouched, names the folder it was read from, which cannot be used.
    const bool notText = storedFolderNotText_ && folderText_ == *storedFolderNotText_;
    createCommand_.start(CreateRequest{
        selected_, notText ? platform::withReplacementsAsMarks(folderText_) : folderText_, true});
}

void SampleCreator::close() {
    createCommand_.cancel();
    if (!folderStore_.finish())
        tellSettingsTrouble(outputFolderNotStoredText());
}
