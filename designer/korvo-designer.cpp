#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  return 0;
}
