// The yardstick of the start-up benchmark: the least a Qt Widgets program does to
// put one window on the screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label("Закон Ома");
    label.show();
    return application.exec();
}
