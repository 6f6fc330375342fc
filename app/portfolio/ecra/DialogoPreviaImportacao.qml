pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// What an import will add, file by file, before anything is stored: the format, the operations per kind, the lines
// already in the portfolio, the ones without tax and the ones refused, and the rates used. Enter imports.
Dialogo {
    id: root

    required property PreviaImportacao previa

    signal importar
    signal cancelar

    objectName: "dialogoPrevia"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 560, 560)
    title: "Pré-visualizar a importação"
    onAccepted: {
        if (root.previa.novas > 0)
            root.importar();
        else
            root.cancelar();
    }
    onRejected: root.cancelar()

    Repeater {
        model: root.previa.ficheiros

        delegate: Column {
            id: ficheiro

            required property var modelData
            required property int index

            objectName: "ficheiroPrevia"
            spacing: 4
            bottomPadding: 16

            Label {
                objectName: "nome"
                width: parent.width
                text: ficheiro.modelData.nome !== "" ? ficheiro.modelData.nome : ficheiro.modelData.formato
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                color: Tema.dourado
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "formato"
                visible: ficheiro.modelData.nome !== "" && ficheiro.modelData.formato !== ""
                width: parent.width
                text: ficheiro.modelData.formato
                textFormat: Text.PlainText
                color: Tema.cinza
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "erro"
                visible: ficheiro.modelData.erro !== ""
                width: parent.width
                text: ficheiro.modelData.erro
                textFormat: Text.PlainText
                color: Tema.vermelho
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "contagem"
                visible: ficheiro.modelData.erro === ""
                width: parent.width
                text: ficheiro.modelData.contagem
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Repeater {
                model: [
                    {nome: "repetidas", texto: ficheiro.modelData.repetidas, lista: ""},
                    {nome: "naoTributaveis", texto: ficheiro.modelData.naoTributaveis, lista: ficheiro.modelData.listaNaoTributaveis},
                    {nome: "recusadas", texto: ficheiro.modelData.recusadas, lista: ficheiro.modelData.listaRecusadas}
                ]

                delegate: Column {
                    id: grupo

                    required property var modelData
                    property bool aberto: false

                    objectName: grupo.modelData.nome
                    visible: grupo.modelData.texto !== ""
                    width: ficheiro.width

                    ItemDelegate {
                        id: cabecalho

                        objectName: "cabecalho"
                        width: parent.width
                        leftPadding: 0
                        topPadding: 6
                        bottomPadding: 6
                        // As tall as its text: Material's rows are taller, which leaves a gap under each line.
                        implicitHeight: cabecalho.implicitContentHeight + cabecalho.topPadding + cabecalho.bottomPadding
                        enabled: grupo.modelData.lista !== ""
                        text: grupo.modelData.texto + (grupo.modelData.lista === "" ? "" : grupo.aberto ? " ▴" : " ▾")
                        Material.foreground: grupo.modelData.nome === "recusadas" ? Tema.vermelho : Tema.cinza
                        font.pixelSize: 13
                        onClicked: grupo.aberto = !grupo.aberto
                        contentItem: Label {
                            text: cabecalho.text
                            textFormat: Text.PlainText
                            color: cabecalho.Material.foreground
                            font: cabecalho.font
                            wrapMode: Text.Wrap
                        }
                    }
                    Label {
                        objectName: "lista"
                        visible: grupo.aberto
                        width: parent.width
                        leftPadding: 12
                        text: grupo.modelData.lista
                        // The file's own lines, as they were.
                        textFormat: Text.PlainText
                        color: Tema.cinza
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                }
            }
            Label {
                objectName: "cotacoes"
                visible: ficheiro.modelData.cotacoes.length > 0
                width: parent.width
                topPadding: 4
                text: "Cotações usadas: " + ficheiro.modelData.cotacoes.join("; ")
                textFormat: Text.PlainText
                color: Tema.cinza
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }
    Label {
        objectName: "resumo"
        text: root.previa.resumo
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }

    footer: Item {
        implicitHeight: botoes.implicitHeight + 16

        RowLayout {
            id: botoes

            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8

            Button {
                objectName: "cancelar"
                flat: true
                Material.foreground: Tema.laranja
                text: "Cancelar"
                onClicked: root.reject()
            }
            Button {
                objectName: "confirmarImportar"
                flat: true
                enabled: root.previa.novas > 0
                Material.foreground: Tema.laranja
                text: "Importar"
                onClicked: root.accept()
            }
        }
    }
}
