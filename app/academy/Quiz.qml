pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Academy
import Quelvara.Widgets

// A lesson's quiz: one question at a time, the answer shown in colour with its explanation, then the result.
PaginaRolante {
    id: root

    required property EstadoQuiz estado

    // Where the focus goes once the user acted: with the ring when the keyboard acted, so that Enter goes on from there
    // (the window takes Enter for a button only when the ring shows on it), and without it after a click.
    function focar(item: Item, pelaTecla: bool) {
        // What the answer showed or hid moves only at the next frame; the page scrolls to where the item will be.
        coluna.forceLayout();
        resultado.forceLayout();
        item.forceActiveFocus(pelaTecla ? Qt.TabFocusReason : Qt.OtherFocusReason);
    }

    // After an answer, or after the result: the first option of the question on show, from the top of the page so
    // that the question shows above it.
    function focarPrimeiraOpcao(pelaTecla: bool) {
        root.contentY = 0;
        root.focar(opcoes.itemAt(0), pelaTecla);
    }

    // One answer row; its colour moves to green or red once the question is answered.
    component Opcao: AbstractButton {
        id: opcao

        required property string texto
        required property int indice
        required property int cor

        objectName: "opcao"
        width: coluna.width
        padding: 16
        enabled: !root.estado.respondida
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        text: opcao.texto
        onClicked: {
            // Read before answering: the row stops taking the focus once the question is answered.
            const pelaTecla = opcao.visualFocus;
            root.estado.responder(opcao.indice);
            root.focar(seguinte, pelaTecla);
        }

        background: Rectangle {
            objectName: "fundo"
            radius: 12
            color: opcao.cor === CorOpcao.Certa ? Qt.rgba(Tema.verde.r, Tema.verde.g, Tema.verde.b, 0.25)
                 : opcao.cor === CorOpcao.Errada ? Qt.rgba(Tema.vermelho.r, Tema.vermelho.g, Tema.vermelho.b, 0.25) : Tema.cartao

            Behavior on color  {
                ColorAnimation {
                    duration: 200
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Tema.texto
                opacity: opcao.pressed ? 0.10 : opcao.hovered && opcao.enabled ? 0.04 : 0
            }
        }

        contentItem: Label {
            text: opcao.text
            textFormat: Text.PlainText
            // Still readable once the rows stop taking taps.
            color: Tema.texto
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }

    objectName: "quiz"
    contentHeight: Math.max(root.height, root.estado.terminado ? resultado.height : coluna.height)

    Label {
        objectName: "semPerguntas"
        anchors.centerIn: parent
        visible: root.estado.vazio
        text: "Esta aula ainda não tem perguntas."
        color: Tema.cinza
    }

    Column {
        id: coluna

        x: 16
        width: root.width - 32
        visible: !root.estado.vazio && !root.estado.terminado
        topPadding: 16
        bottomPadding: 24
        spacing: 12

        Rectangle {
            id: progresso

            // The share of the quiz done, for the tests to read.
            readonly property real valor: root.estado.progresso

            objectName: "progresso"
            width: parent.width
            height: 6
            radius: 3
            color: Qt.rgba(Tema.laranja.r, Tema.laranja.g, Tema.laranja.b, 0.2)

            Rectangle {
                width: parent.width * progresso.valor
                height: parent.height
                radius: parent.radius
                color: Tema.laranja
            }
        }
        Label {
            objectName: "posicao"
            text: root.estado.posicao
            color: Tema.cinza
        }
        Label {
            objectName: "pergunta"
            width: parent.width
            bottomPadding: 4
            text: root.estado.pergunta
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.Wrap
        }
        Repeater {
            id: opcoes

            model: root.estado.opcoes

            Opcao {}
        }
        Label {
            objectName: "explicacao"
            width: parent.width
            visible: root.estado.respondida
            text: root.estado.explicacao
            textFormat: Text.PlainText
            color: Tema.cinza
            lineHeight: 1.35
            wrapMode: Text.Wrap
        }
        BotaoOcupado {
            id: seguinte

            objectName: "seguinte"
            visible: root.estado.respondida
            icone: root.estado.ultima ? "flag" : "arrow_forward"
            text: root.estado.ultima ? "Ver resultado" : "Seguinte"
            onClicked: {
                const pelaTecla = seguinte.visualFocus;
                root.estado.seguinte();
                if (root.estado.terminado)
                    root.focar(repetir, pelaTecla);
                else
                    root.focarPrimeiraOpcao(pelaTecla);
            }
        }
    }

    Column {
        id: resultado

        objectName: "resultado"
        width: root.width
        y: Math.max(0, (root.height - resultado.height) / 2)
        visible: root.estado.terminado
        topPadding: 24
        bottomPadding: 24
        spacing: 16

        Icone {
            objectName: "trofeu"
            anchors.horizontalCenter: parent.horizontalCenter
            nome: root.estado.perfeito ? "emoji_events" : "check_circle"
            tamanho: 80
            color: Tema.dourado
        }
        Label {
            objectName: "certas"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.estado.resultado
            font.pixelSize: 26
            font.bold: true
        }
        BotaoOcupado {
            id: repetir

            objectName: "repetir"
            anchors.horizontalCenter: parent.horizontalCenter
            icone: "replay"
            text: "Repetir quiz"
            onClicked: {
                const pelaTecla = repetir.visualFocus;
                root.estado.reiniciar();
                root.focarPrimeiraOpcao(pelaTecla);
            }
        }
    }
}
