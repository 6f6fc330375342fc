#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication aplicacao(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    QQmlApplicationEngine motor;
    motor.addImportPath(u"qrc:/qt/qml"_s);
    motor.load(QUrl(u"qrc:/qt/qml/Quelvara/Main.qml"_s));
    if (motor.rootObjects().isEmpty())
        return 1;
    return aplicacao.exec();
}
