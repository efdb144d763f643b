#pragma once

#include "app/HomePage.h"
#include <QCursor>
#include <QWidget>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Handler;
class PictureBox;
class SkinComponent;
class TemplateStore;
namespace platform {
class Desktop;
class Dialogs;
} // namespace platform

// What the main window needs from outside; tests hand in recorders and fixtures.
struct Form1Services {
    platform::Desktop& desktop;
    platform::Dialogs& dialogs;
    const TemplateStore& store;
    SkinComponent& skin;
    RandomDraw draw;
    QString applicationPath;                            // folder of the executable
    std::function<std::optional<QString>()> tempFolder; // the TEMP variable, if set
};

// The program's only window. Its handlers carry the program's logic.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Form1Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence; afterwards ended() says whether the program must end unshown.
    void Form_Load();
    bool ended() const { return ended_; }
    // Form_Load, then the window is shown unless start-up ended the program. Returns whether the
    // program goes on to wait for events.
    bool start();

    void PushButton1_Click();
    void PushButton2_Click();
    void PushButton7_Click();
    void ListView1_ItemClick();
    void Text1_Change();

    void PushButton1_MouseMove();
    void PushButton2_MouseMove();
    void PushButton7_MouseMove();
    void Form_MouseMove();
    void Frame1_MouseMove();
    void ListView1_MouseMove();

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int setting);
    const std::optional<QCursor>& mouseIcon() const { return mouseIcon_; }
    bool isCreating() const { return IsCreating; }

    QTreeWidget* ListView1;
    PictureBox* Picture1;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton7;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void ApplySkin();
    void FillCatalogueList(Handler& h);
    void fillOutputFolder();
    void CheckPowerPoint();
    int selectedPosition() const;
    void routeMouseMove(QWidget* receiver);

    Form1Services services_;
    bool IsCreating = false;
    bool ended_ = false;
    bool unloaded_ = false;
    bool centred_ = false;
    int mousePointer_ = 0;
    std::optional<QCursor> mouseIcon_;
};

// Procedure locations the error dialog names.
namespace Locations {
inline const QString FormLoad = QStringLiteral("in Quorvane2021/08/31.Form1.Form_Load ");
inline const QString PushButton1Click =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton1_Click ");
inline const QString PushButton2Click =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton2_Click ");
inline const QString PushButton7Click =
    QStringLiteral("in Quorvane2021/08/31.Form1.PushButton7_Click ");
} // namespace Locations

// The four templates that are taken from the TEMP folder when a copy is there.
bool isTemporaryFolderTemplate(const QString& fileName);

inline const QString HelpText = QStringLiteral(
    "Templates are made in PowerPoint 2007.\r\n\r\nFor best compatibility result, you should have "
    "Powerpoint 2007 or later installed.");
inline const QString NoPresentationApplicationText = QStringLiteral(
    "PowerPoint is not installed on this computer. You need to have it installed to use this "
    "software without error.");
inline const QString MissingFolderText =
    QStringLiteral("Folder does not exist. Please select another folder.");
