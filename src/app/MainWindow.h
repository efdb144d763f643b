#pragma once

#include "app/HomePage.h"
#include "create/CreateCommand.h"
#include <QCursor>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ErrorDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class Skin;
class StepRunner;
class TemplateStore;
class ThumbnailView;
namespace platform {
class Desktop;
class Dialogs;
} // namespace platform

// The program's only window: the template list with its preview, the destination folder, and the
// buttons that create a presentation, browse for a folder and show help.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // What the window needs from outside; tests hand in recorders and fixtures.
    struct Services {
        platform::Desktop& desktop;
        platform::Dialogs& dialogs;
        const TemplateStore& store;
        Skin& skin;
        RandomDraw draw;
        QString applicationFolder;                          // folder of the executable
        std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
    };

    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; afterwards ended() says whether the program must end unshown.
    void runStartUp();
    bool ended() const { return ended_; }
    // runStartUp(), then the window is shown unless start-up ended the program. Returns whether
    // the program goes on to wait for events.
    bool start();

    bool isCreating() const { return createCommand_.isRunning(); }
    // The hourglass over this window (never over its dialogs) while a create runs.
    void showBusyPointer(bool busy);
    // The pointer the push buttons show: the hand cursor file's, or Qt's pointing hand.
    QCursor handCursor() const { return handCursor_; }
    bool handCursorFromFile() const { return handCursorFromFile_; }

    QTreeWidget* templateList() const { return templateList_; }
    ThumbnailView* preview() const { return preview_; }
    QGroupBox* folderFrame() const { return folderFrame_; }
    QLineEdit* folderEdit() const { return folderEdit_; }
    QPushButton* createButton() const { return createButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* browseButton() const { return browseButton_; }
    // Holds the controls when the screen is too small for the window, else null.
    QScrollArea* scrollArea() const { return scrollArea_; }

public slots:
    void createPresentation();
    void showHelp();
    void browseForFolder();
    void showSelectedPreview();
    void storeFolderText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void setTabOrderAsLaidOut();
    void fitToScreen();
    void namePreview(int k);
    void applySkin();
    void loadHandCursor(StepRunner& steps);
    void fillTemplateList(StepRunner& steps);
    void fillFolderField();
    // A plain message naming the settings file, shown once per run whatever goes wrong next.
    void tellSettingsTrouble(const QString& text);
    void checkPresentationApplication(bool available);
    std::optional<int> selectedPosition() const;
    qreal previewRatio() const;

    Services services_;
    std::unique_ptr<ErrorDialog> errorDialog_;
    CreateCommand createCommand_;
    bool ended_ = false;
    bool centred_ = false;
    QCursor handCursor_{Qt::PointingHandCursor};
    bool handCursorFromFile_ = false;
    bool settingsTroubleTold_ = false;
    bool busy_ = false;
    QList<QPair<QPointer<QWidget>, QCursor>> ownPointers_;

    QTreeWidget* templateList_ = nullptr;
    ThumbnailView* preview_ = nullptr;
    QGroupBox* folderFrame_ = nullptr;
    QLineEdit* folderEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QMargins fittedFrame_; // the window frame a fitted window was made to leave room for
};
