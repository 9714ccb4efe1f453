// The console program: wires the layers together and runs the window loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorVanta Console"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("QuorVanta Console"));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
