import QtQuick
import QtTest

// A test case in which any QML warning fails the running test. Set-up per test goes in preparar().
TestCase {
    when: windowShown

    function preparar() {
    }

    function init() {
        failOnWarning(/.*/);
        preparar();
    }
}
