// The reference for the start-up benchmark: the least a Qt Widgets program needs to show the same
// controls as the main window (a list, a 550x413 picture, a frame with a field and a button, two
// more buttons) at the same size. No resources, no settings, no skin, no file-type probe.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(568, 680);

    auto* help = new QPushButton(QStringLiteral("Help"), &window);
    help->setGeometry(8, 8, 552, 27);

    auto* list = new QTreeWidget(&window);
    list->setGeometry(8, 42, 552, 121);
    list->setHeaderLabels({QStringLiteral("Template")});
    for (int i = 1; i <= 16; ++i)
        list->addTopLevelItem(
            new QTreeWidgetItem(QStringList{QStringLiteral("Template %1").arg(i)}));
    list->setCurrentItem(list->topLevelItem(0));

    auto* picture = new QLabel(&window);
    picture->setGeometry(8, 170, 552, 409);
    QPixmap image(550, 413);
    image.fill(QColor(70, 110, 160));
    picture->setPixmap(image);

    auto* frame = new QGroupBox(QStringLiteral("Save Presentations To This Folder"), &window);
    frame->setGeometry(8, 584, 552, 53);
    auto* field = new QLineEdit(QStringLiteral("/tmp/"), frame);
    field->setGeometry(16, 20, 476, 23);
    auto* browse = new QPushButton(QStringLiteral("..."), frame);
    browse->setGeometry(496, 20, 40, 23);

    auto* create = new QPushButton(QStringLiteral("Start Creating Sample Presentation"), &window);
    create->setGeometry(8, 645, 552, 27);

    window.show();
    return QApplication::exec();
}
