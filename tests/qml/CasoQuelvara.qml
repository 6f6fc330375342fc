import QtQuick
import QtTest
import QuelvaraTestes

// A test case in which any QML warning fails the running test, and each test starts from a fresh scenario.
// Set-up per test goes in preparar().
TestCase {
    // A plain TestCase is hidden: what a test builds inside it could then be neither drawn nor clicked.
    visible: true
    when: windowShown

    function preparar() {
    }

    function init() {
        failOnWarning(/.*/);
        Cenario.repor();
        preparar();
    }
}
