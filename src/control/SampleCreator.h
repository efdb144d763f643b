#pragma once

#include "catalogue/TemplateCatalogue.h"
#include "control/HomePage.h"
#include "create/CreateCommand.h"
#include "folder/PendingFolderStore.h"
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ErrorReporter;
class QImage;
class StepRunner;
class QWidget;
class Settings;
class TemplateStore;
namespace platform {
class Desktop;
class Dialogs;
} // namespace platform

// The start-up sequence's steps, by the labels the error dialog shows.
enum class StartUpStep {
    ApplySkin = 100,
    SetCaption = 104,
    SetIcon = 104,
    FindHandCursor = 106,
    LoadHandCursor = 108,
    OpenHomePage = 110,
    SetListHeader = 128,
    FitListColumn = 130,
    CountTemplates = 132,
    AddTemplate = 134,
    CheckCatalogueHasTemplates = 138,
    ShowFirstPreview = 140,
    FillFolderField = 142,
    CheckPresentationApplication = 144,
};

// The help command's one step.
enum class HelpStep {
    ShowMessage = 100,
};

// What the program's work asks of its window. The window implements it; tests record it.
class SampleCreatorView {
public:
    virtual ~SampleCreatorView() = default;

    // The window that owns the dialogs.
    virtual QWidget* window() = 0;
    // Each of these may throw Failure, which start-up reports under the step's label.
    virtual void applySkin(const QString& skinFile) = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setStartIcon() = 0;
    virtual void setHandCursor(const QString& cursorFile) = 0;
    virtual void setListHeader() = 0;
    virtual void fitListColumn() = 0;
    // The pixel ratio the preview is drawn at.
    virtual qreal previewRatio() const = 0;
    // The picture of a template, with its display name (empty when the store cannot name it).
    virtual void showPreview(const QImage& picture, const QString& displayName) = 0;
    virtual void selectRow(int row) = 0;
    virtual void setFolderText(const QString& text) = 0;
    virtual void showBusy(bool busy) = 0;
};

// The program's work, without widgets: the start-up sequence, the catalogue the window lists, the
// destination folder field's storage, and the create, browse and help commands. The window shows
// what it says and hands it what the user does.
class SampleCreator : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::Desktop& desktop;
        platform::Dialogs& dialogs;
        const TemplateStore& store;
        Settings& settings;
        ErrorReporter& errors;
        RandomDraw draw;
        QString applicationFolder;                          // folder of the executable
        std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
        // Lets the window repaint between chunks of a long write where the write runs on the GUI
        // thread (platform/FileWorkThread.h); none is needed elsewhere.
        std::function<void()> betweenChunksOnGuiThread = {};
    };

    explicit SampleCreator(Services services, QObject* parent = nullptr);
    ~SampleCreator() override;

    // The view the creator shows things in, from now until it is detached (a window that goes).
    void attach(SampleCreatorView& view);
    void detach() { view_ = nullptr; }

    // The start-up sequence. Returns false when the program must end without showing its window:
    // no presentation application is there.
    bool startUp();

    TemplateCatalogue& catalogue() { return catalogue_; }
    // The template the user chose, by its index in the store; the first listed after start-up.
    std::optional<int> selectedTemplate() const { return selected_; }
    QString folderText() const { return folderText_; }
    bool isCreating() const { return createCommand_.isRunning(); }
    // The command that writes the file; its finished() tells when a create has ended.
    const CreateCommand& createCommand() const { return createCommand_; }

public slots:
    // The user chose the template at this row of the catalogue: it is previewed and is the one a
    // create writes. A row out of range changes nothing.
    void selectRow(int row);
    // The destination field's text changed; it is stored as it is, at once or, while another
    // program holds the settings' lock, once it is free.
    void setFolderText(const QString& text);
    void createPresentation();
    void browseForFolder();
    void showHelp();
    // The window is closing: a write under way is abandoned, nothing after it runs; the field's
    // text is stored, waiting a moment at most for the settings' lock.
    void close();
    // Shows the selected template's picture again, for a screen of another pixel density.
    void showSelectedPreview();

private:
    void fillCatalogue(StepRunner& steps);
    void fillFolderField();
    void showPreview(int templateIndex);
    // The name the catalogue lists a template under; empty for one it does not list.
    QString listedName(int templateIndex) const;
    // A plain message naming the settings file, shown once per run whatever goes wrong next.
    void tellSettingsTrouble(const QString& text);
    void inform(const QString& text);
    QWidget* owner() const;

    Services services_;
    SampleCreatorView* view_ = nullptr;
    TemplateCatalogue catalogue_;
    CreateCommand createCommand_;
    std::optional<int> selected_;
    QString folderText_;
    PendingFolderStore folderStore_;
    // The stored folder the field started with, when its bytes were not text: it stands for
    // another name than it spells.
    std::optional<QString> storedFolderNotText_;
    bool settingsTroubleTold_ = false;
};
