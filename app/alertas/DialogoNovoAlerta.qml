pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Alertas
import Quelvara.Widgets

// Creates an alert: the coin, the kind, the price or percentage, and the red line while they do not make one.
Dialogo {
    id: root

    required property EstadoAlertas estado
    readonly property EstadoNovoAlerta novo: EstadoNovoAlerta {}

    function abrir() {
        root.novo.repor();
        root.open();
        moeda.campo.forceActiveFocus();
        moeda.campo.selectAll();
    }

    function criar() {
        if (root.estado.criar(root.novo))
            root.close();
    }

    // Enter creates the alert as "Criar" does, and keeps the dialog open while the red line says what is missing.
    function confirmarComEnter() {
        root.criar();
    }

    objectName: "dialogoNovoAlerta"
    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(400, parent.width - 32)
    title: "Novo alerta"
    focus: true

    Column {
        topPadding: 4

        CampoNum {
            id: moeda

            objectName: "moeda"
            width: parent.width
            rotulo: "Moeda (ex.: BTC, ETH, SOL)"
            texto: root.novo.moeda
            campo.inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            onEditado: texto => root.novo.moeda = texto
        }
        CampoEscolha {
            objectName: "tipo"
            width: parent.width
            rotulo: "Tipo de alerta"
            opcoes: root.novo.tipos
            escolhida: root.novo.tipos[root.novo.tipo]
            onEscolher: indice => root.novo.tipo = indice
        }
        CampoNum {
            objectName: "valor"
            width: parent.width
            rotulo: root.novo.rotuloValor
            sufixo: root.novo.sufixoValor
            texto: root.novo.valor
            campo.inputMethodHints: Qt.ImhFormattedNumbersOnly
            onEditado: texto => root.novo.valor = texto
        }
        Label {
            objectName: "erro"
            width: parent.width
            visible: root.novo.erro.length > 0
            text: root.novo.erro
            textFormat: Text.PlainText
            color: Tema.vermelho
            wrapMode: Text.Wrap
        }
    }

    footer: Item {
        implicitHeight: botoes.implicitHeight + 16

        BotoesDialogo {
            id: botoes

            anchors.right: parent.right
            anchors.rightMargin: 16
            textoConfirmar: "Criar"
            onCancelar: root.close()
            onConfirmar: root.criar()
        }
    }
}
