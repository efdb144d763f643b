/*
 * The main window: a fixed-size form with the template list, a preview picture, the output folder
 * field with its browse button, and the help and create buttons. start runs Form_Load, which puts
 * each step through a Handler built on the dialogs, with a label per step. If no presentation
 * application is found, Form_Load sets ended_ and start returns false without showing the form.
 * Mouse moves from every control are filtered and routed to handlers that switch the pointer
 * between the default and the custom hand cursor, unless the hourglass is up. The create button
 * fixes its target once, writes the template's bytes and opens the file.
 */
#include "app/Form1.h"

#include "app/AppInfo.h"
#include "app/Appearance.h"
#include "app/ErrorReporting.h"
#include "common/Failure.h"
#include "app/PictureBox.h"
#include "catalogue/DisplayName.h"
#include "catalogue/TemplateStore.h"
#include "create/FileHelpers.h"
#include "folder/OutputFolder.h"
#include "folder/Settings.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Geometry is kept in twips, the unit the layout was drawn in: 15 twips to a pixel at 96 dpi.
constexpr int twips(int t) {
    // Integer division drops remainders: 8520 twips give 568 pixels, 10200 give 680, and 405 give
    // 27.
    return t / 15;
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Every font on the form is bold Arial at a given point size.
QFont arial(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    return font;
}

void describe(QWidget* w, const QString& name, const QString& description) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

} // namespace

// Exact, case-sensitive names. For these four, the create button first looks for a copy in the
// TEMP folder and uses its bytes when there is one, and the store's otherwise.
bool isTemporaryFolderTemplate(const QString& fileName) {
    static const QStringList names{
        QStringLiteral("Business Plan.potx"),
        QStringLiteral("Finance.potx"),
        QStringLiteral("Glass Architecture.potx"),
        QStringLiteral("Green Wave.potx"),
    };
    return names.contains(fileName, Qt::CaseSensitive);
}

// The hints give a title, a system menu, minimise and close, but no maximise, so the fixed size
// cannot be undone.
Form1::Form1(Form1Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("Form1"));
    // Only the controls are built here; nothing is loaded until start runs Form_Load.
    buildControls();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    setFixedSize(twips(8520), twips(10200));
    setFont(arial(9));
    // White background; ApplySkin replaces it with the button face when the skin file is present.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    describe(this, ProductName, QStringLiteral("Creates a sample presentation from a template"));

    // Every button gets a bold 11.25-point font and a white button colour.
    auto pushButton = [this](const char* name, const QString& caption, QWidget* container) {
        auto* b = new QPushButton(caption, container);
        b->setObjectName(QLatin1String(name));
        b->setFont(arial(11.25));
        QPalette p = b->palette();
        p.setColor(QPalette::Button, Qt::white);
        b->setPalette(p);
        return b;
    };

    // Created in the order the window was laid out in.
    PushButton2 = pushButton("PushButton2", QStringLiteral("Help"), this);
    PushButton2->setGeometry(twipsRect(120, 120, 8280, 405));
    describe(PushButton2, QStringLiteral("Help"),
             QStringLiteral("Shows which presentation programs the templates suit best"));

    Frame1 = new QGroupBox(QStringLiteral("Save Presentations To This Folder"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 8760, 8280, 795));
    Frame1->setFocusPolicy(Qt::NoFocus);
    Frame1->setAutoFillBackground(true);
    describe(Frame1, QStringLiteral("Save Presentations To This Folder"),
             QStringLiteral("The folder the presentation is written to"));

    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(240, 300, 7140, 345));
    describe(Text1, QStringLiteral("Destination folder"),
             QStringLiteral("Folder the presentation is written to; type a path or press the "
                            "browse button"));

    PushButton7 = pushButton("PushButton7", QStringLiteral("..."), Frame1);
    PushButton7->setGeometry(twipsRect(7440, 300, 600, 345));
    describe(PushButton7, QStringLiteral("Browse for folder"),
             QStringLiteral("Opens a folder picker to choose the destination folder"));

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(120, 2550, 8280, 6135));
    Picture1->setFocusPolicy(Qt::TabFocus);
    describe(Picture1, QStringLiteral("Preview"),
             QStringLiteral("Thumbnail of the selected template's first slide"));

    PushButton1 =
        pushButton("PushButton1", QStringLiteral("Start Creating Sample Presentation"), this);
    PushButton1->setGeometry(twipsRect(120, 9675, 8280, 405));
    describe(
        PushButton1, QStringLiteral("Start Creating Sample Presentation"),
        QStringLiteral("Writes the selected template into the destination folder and opens it"));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(twipsRect(120, 630, 8280, 1815));
    ListView1->setFont(arial(9));
    // No columns yet: the header labels set in FillCatalogueList create the single column that
    // step 130 checks.
    ListView1->setColumnCount(0);
    ListView1->setHeaderHidden(false);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSortingEnabled(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    describe(ListView1, QStringLiteral("Presentations"),
             QStringLiteral("The templates; the selected one is previewed below"));

    // The chain runs list, create, preview, help, folder field, browse, from the list onward.
    setTabOrder(ListView1, PushButton1);
    setTabOrder(PushButton1, Picture1);
    setTabOrder(Picture1, PushButton2);
    setTabOrder(PushButton2, Text1);
    setTabOrder(Text1, PushButton7);
    // The chain still begins with the first control created; the focus starts on the list.
    ListView1->setFocus();

    connect(PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(PushButton7, &QPushButton::clicked, this, &Form1::PushButton7_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(ListView1, &QTreeWidget::itemClicked, this, &Form1::ListView1_ItemClick);
    // The preview follows the selection also when it moves by keyboard, so that the create
    // command always writes the template being shown.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &Form1::ListView1_ItemClick);

    // Movement without a pressed button must reach the hover handlers.
    QList<QWidget*> all = findChildren<QWidget*>();
    // The form itself is watched too, so moves over empty areas reach Form_MouseMove. Only the
    // controls that exist now are covered.
    all.prepend(this);
    for (QWidget* w : all) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void Form1::showEvent(QShowEvent* event) {
    // Centred on the first show only, so a later show keeps the window where it was moved.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = this->screen()) {
            // The frame includes the title bar, so the whole window is centred in the screen's
            // available area.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

// Start-up ----------------------------------------------------------------------------------

// The icons are linked in from a static library, where nothing else would pull their resource in.
static void registerApplicationIcons() {
    // A function-local static registers the resource once, however often Form_Load runs.
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}

void Form1::Form_Load() {
    // Steps share labels in places: several steps carry 104.
    Handler h(Locations::FormLoad, services_.dialogs, this);
    h.run(100, [&] { ApplySkin(); });
    h.run(104, [&] { setWindowTitle(ProductName); });
    h.run(104, [&] {
        registerApplicationIcons();
        QIcon icon;
        for (int size : {32, 48, 128, 256})
            icon.addFile(QStringLiteral(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
        setWindowIcon(icon);
    });
    h.run(104, [&] { SetApplicationTitle(); });
    const QString cursorFile =
        services_.applicationPath + QDir::separator() + QStringLiteral("HAND-M.CUR");
    // The hand cursor is loaded only when its file is in the application folder; otherwise
    // mouseIcon_ keeps its default value.
    if (h.test(106, [&] { return FileExists(cursorFile); }))
        h.run(108, [&] { mouseIcon_ = loadCursorFile(cursorFile); });
    h.run(110, [&] { OpenHomePageAtRandom(services_.desktop, services_.draw); });
    FillCatalogueList(h);
    h.run(142, [&] { fillOutputFolder(); });
    // CheckPowerPoint may set ended_, which start reads right after Form_Load.
    h.run(144, [&] { CheckPowerPoint(); });
}

bool Form1::start() {
    Form_Load();
    // If the check failed, the form is never shown and the caller gets false.
    if (ended_)
        return false;
    show();
    return true;
}

void Form1::CheckPowerPoint() {
    bool available = false;
    try {
        available = services_.desktop.presentationApplicationAvailable();
    } catch (...) {
        // Whatever goes wrong in the probe means the same as no application.
    }
    if (available)
        return;
    services_.dialogs.message(this, NoPresentationApplicationText, ApplicationTitle(),
                              platform::MessageIcon::None);
    // Only marks the end; start acts on it.
    ended_ = true;
}

void Form1::closeEvent(QCloseEvent* event) {
    // Nothing to save: every setting is stored as it changes.
    unloaded_ = true;
    event->accept();
    // Ends the application's event loop with code 0.
    QCoreApplication::exit(0);
}

// Appearance ---------------------------------------------------------------------------------

void Form1::ApplySkin() {
    const QString skinFile = services_.applicationPath + QDir::separator() + QStringLiteral("x") +
                             QDir::separator() + QStringLiteral("o.cjs");
    // Without the skin file, the form keeps its white look and no skin is loaded.
    if (!skinFilePresent(skinFile))
        return;
    // The palettes change before the skin loads, so the form and the frame take the system's
    // button face.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QPalette p = palette();
    p.setColor(QPalette::Window, buttonFace);
    setPalette(p);
    // Of our controls only the frame is of a kind that takes the button face.
    QPalette framePalette = Frame1->palette();
    framePalette.setColor(QPalette::Window, buttonFace);
    Frame1->setPalette(framePalette);

    SkinComponent& skin = services_.skin;
    skin.LoadSkin(skinFile, QString());
    skin.setApplyOptions(skin.ApplyOptions() | 1);
    skin.setAutoApplyNewWindows(true);
    skin.setEnabled(true);
    skin.ApplyWindow(this);
}

void Form1::setMousePointer(int setting) {
    // Repeated moves over the same kind of area change nothing; the pointer is applied again only
    // when the setting changes.
    if (setting == mousePointer_)
        return;
    mousePointer_ = setting;
    applyMousePointer(this, setting, mouseIcon_);
}

void Form1::PushButton1_MouseMove() {
    // Buttons show the custom cursor, except while the hourglass is up.
    if (mousePointer_ != MousePointer::Hourglass)
        setMousePointer(MousePointer::Custom);
}
// All three buttons behave the same.
void Form1::PushButton2_MouseMove() {
    PushButton1_MouseMove();
}
void Form1::PushButton7_MouseMove() {
    PushButton1_MouseMove();
}

void Form1::Form_MouseMove() {
    // Areas without a button show the default pointer, unless the hourglass is up.
    if (mousePointer_ != MousePointer::Hourglass)
        setMousePointer(MousePointer::Default);
}
void Form1::Frame1_MouseMove() {
    Form_MouseMove();
}
void Form1::ListView1_MouseMove() {
    Form_MouseMove();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto* receiver = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        // A move the receiver ignores travels on to its parents; handle it only where it landed.
        // The event's own position is used: a sent event's global position may be stale.
        QWidget* under = childAt(receiver->mapTo(this, move->position().toPoint()));
        // A move over a button lands on the button. If the button ignores it and it is then
        // delivered to Frame1 or the form, childAt still names the button, so those deliveries are
        // skipped and each move is handled once.
        if (receiver == (under ? under : this))
            routeMouseMove(receiver);
    }
    // The event is never consumed, so every control still gets its moves.
    return QWidget::eventFilter(watched, event);
}

// Walks up from the receiver to the first control it knows, so a move over an inner widget, such
// as the list's viewport, counts as that control.
void Form1::routeMouseMove(QWidget* receiver) {
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (w == PushButton1)
            return PushButton1_MouseMove();
        if (w == PushButton2)
            return PushButton2_MouseMove();
        if (w == PushButton7)
            return PushButton7_MouseMove();
        if (w == ListView1)
            return ListView1_MouseMove();
        if (w == Picture1 || w == Text1)
            return; // these have no movement handler: the pointer stays as it was
        if (w == Frame1)
            return Frame1_MouseMove();
        if (w == this)
            return Form_MouseMove();
    }
}

// Catalogue ----------------------------------------------------------------------------------

void Form1::FillCatalogueList(Handler& h) {
    const TemplateStore& store = services_.store;
    // The label creates the one column that step 130 then sizes to 7000 twips, 466 pixels.
    h.run(128, [&] { ListView1->setHeaderLabels({QStringLiteral("Presentations")}); });
    h.run(130, [&] {
        if (ListView1->columnCount() < 1)
            throw Failure::outOfRange();
        ListView1->setColumnWidth(0, twips(7000));
    });
    int count = 0;
    // count keeps 0 unless this step sets it, and then the loop adds no rows.
    h.run(132, [&] { count = store.count(); });
    for (int k = 1; k <= count; ++k) {
        // Row k-1 holds store position k; selectedPosition relies on this by adding 1 to the row
        // index.
        h.run(134, [&] {
            auto* row = new QTreeWidgetItem(QStringList{DisplayName(store.fileName(k))});
            row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
            ListView1->addTopLevelItem(row);
        });
    }
    // The preview shows position 1 only when there is at least one row.
    if (h.test(138, [&] { return ListView1->topLevelItemCount() > 0; }))
        h.run(140, [&] { Picture1->setPicture(store.thumbnail(1)); });
    // Row 1 starts selected, matching the preview, so a create right away writes what is shown.
    if (QTreeWidgetItem* first = ListView1->topLevelItem(0)) {
        // Blocking signals keeps the selection change from running ListView1_ItemClick and loading
        // the same thumbnail again.
        const QSignalBlocker quiet(ListView1);
        ListView1->setCurrentItem(first);
    }
}

// With single selection there is at least one selected item or none; with none,
// Failure::noSelection is thrown.
int Form1::selectedPosition() const {
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        throw Failure::noSelection();
    return ListView1->indexOfTopLevelItem(selected.first()) + 1;
}

void Form1::ListView1_ItemClick() {
    // An empty list has nothing to preview.
    if (ListView1->topLevelItemCount() <= 0)
        return;
    try {
        Picture1->setPicture(services_.store.thumbnail(selectedPosition()));
    } catch (const Failure&) {
        // No row selected (the user cleared the selection): the preview stays as it is.
    }
}

// Output folder ------------------------------------------------------------------------------

void Form1::fillOutputFolder() {
    const QString defaultFolder = DefaultOutputFolder(services_.desktop);
    // Setting the text emits textChanged, so Text1_Change writes the value straight back to the
    // settings.
    Text1->setText(ReadSetting(SettingsApplication, ProductName, OutputFolderKey, defaultFolder));
}

void Form1::Text1_Change() {
    // Every change, typed or set by code, is stored at once, which is why closeEvent has nothing
    // to save.
    WriteSetting(SettingsApplication, ProductName, OutputFolderKey, Text1->text());
}

void Form1::PushButton7_Click() {
    Handler h(Locations::PushButton7Click, services_.dialogs, this);
    QString lastFolder;
    QString picked;
    // Both opening steps carry label 100. The picker starts at the folder picked last, which is
    // stored apart from the output folder.
    h.run(100,
          [&] { lastFolder = ReadSetting(SettingsApplication, ProductName, LastFolderKey, {}); });
    h.run(100, [&] {
        picked = services_.dialogs.browseForFolder(this, QStringLiteral("Please select folder:"),
                                                   lastFolder);
    });
    // An empty answer means no folder was picked; nothing is stored or changed.
    if (h.test(102, [&] { return picked.isEmpty(); }))
        return;
    h.run(104, [&] { WriteSetting(SettingsApplication, ProductName, LastFolderKey, picked); });
    // The folder is shown with a final separator, and through Text1_Change it becomes the stored
    // output folder.
    h.run(106, [&] { Text1->setText(folderWithFinalSeparator(picked)); });
}

// Help ---------------------------------------------------------------------------------------

void Form1::PushButton2_Click() {
    Handler h(Locations::PushButton2Click, services_.dialogs, this);
    h.run(100, [&] {
        services_.dialogs.message(this, HelpText, ApplicationTitle(), platform::MessageIcon::None);
    });
}

// Create -------------------------------------------------------------------------------------

void Form1::PushButton1_Click() {
    Handler h(Locations::PushButton1Click, services_.dialogs, this);
    // A click while a create is running is ignored; step 122 clears IsCreating at the end.
    if (!h.test(100, [&] { return !IsCreating; }))
        return;
    h.run(102, [&] { IsCreating = true; });

    // The file to write and open is fixed once, before any pending event can change the
    // selection or the folder.
    struct Target {
        int index;
        QString fileName;
        QString path;
    };
    std::optional<Target> target;
    // Computed on first use, then reused: the selection and the folder text are read once, by the
    // first step that needs them. With no row selected, selectedPosition throws inside that step.
    auto currentTarget = [&]() -> const Target& {
        if (!target) {
            const int k = selectedPosition();
            const QString name = services_.store.fileName(k);
            target = Target{k, name, joinFolderAndFile(Text1->text(), name)};
        }
        return *target;
    };
    auto open = [&] { services_.desktop.openFile(currentTarget().path, this); };

    if (h.test(104, [&] { return ListView1->topLevelItemCount() > 0; })) {
        const QString folder = Text1->text();
        // The folder must be absolute and an existing directory; otherwise the missing-folder
        // message is shown and nothing is written.
        if (h.test(106, [&] { return isAbsoluteOnDisk(folder) && IsDirectory(folder); })) {
            h.run(106, [&] { setMousePointer(MousePointer::Hourglass); });
            if (h.test(108, [&] { return isTemporaryFolderTemplate(currentTarget().fileName); })) {
                h.run(110, [&] {
                    const Target& t = currentTarget();
                    std::optional<QByteArray> copy;
                    // The TEMP copy is read only when the variable is set and not empty. When the
                    // copy gives nothing, the store's bytes are written instead.
                    if (const std::optional<QString> temp = services_.tempFolder();
                        temp && !temp->isEmpty())
                        copy = platform::readOwnRegularFile(joinFolderAndFile(*temp, t.fileName));
                    WriteBytesIfAbsent(copy ? *copy : services_.store.templateBytes(t.index),
                                       t.path);
                });
                // If the window was closed during the write, the file is written but not opened.
                if (unloaded_)
                    return;
                h.run(112, open);
            } else {
                // Reading and writing are separate steps: when the read step fails, bytes stays
                // empty and the write step does nothing.
                std::optional<QByteArray> bytes;
                h.run(114, [&] { bytes = services_.store.templateBytes(currentTarget().index); });
                h.run(116, [&] {
                    if (bytes)
                        WriteBytesIfAbsent(*bytes, currentTarget().path);
                });
                if (unloaded_)
                    return;
                h.run(118, open);
            }
            // The pointer returns to default after the open step, so hover handling takes over
            // again.
            h.run(118, [&] { setMousePointer(MousePointer::Default); });
        } else {
            h.run(120, [&] {
                services_.dialogs.message(this, MissingFolderText, ApplicationTitle(),
                                          platform::MessageIcon::None);
            });
        }
    }
    h.run(122, [&] { IsCreating = false; });
}
