// Not Bound: Qt 6.4 then cannot create the list's header, rows and footer ("Component is not ready").
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// Every stored transaction, newest first, with the CSV import, template and export, and the way to add one.
Item {
    id: root

    required property PortfolioCtrl ctrl
    required property BarraMensagem barra

    // A row was tapped (its transaction's id) or "Adicionar" (an empty id).
    signal editar(string id)

    EstadoTransacoes {
        id: estado

        objectName: "estadoTransacoes"
        ctrl: root.ctrl
        onMensagem: (texto, duracao) => root.barra.mostrar(texto, duracao)
        onImportado: texto => {
            relatorio.texto = texto;
            relatorio.open();
        }
        onPreviaPronta: previa.open()
    }

    // The exchanges' exports, or the app's own CSV, dropped here from the file manager: several at once.
    DropArea {
        objectName: "largarFicheiros"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (drop.hasUrls) {
                estado.largar(drop.urls);
                drop.acceptProposedAction();
            }
        }
    }

    Lista {
        id: lista

        objectName: "listaTransacoes"
        anchors.fill: parent
        model: estado.transacoes
        spacing: 8
        ScrollBar.vertical: ScrollBar {}

        header: Column {
            x: 16
            width: lista.width - 32
            topPadding: 12
            bottomPadding: 8
            spacing: 12

            Flow {
                width: parent.width
                spacing: 8

                BotaoTexto {
                    objectName: "importar"
                    contorno: true
                    icone: "upload_file"
                    text: "Importar CSV"
                    enabled: !estado.ocupado
                    onClicked: estado.importar()
                }
                BotaoTexto {
                    objectName: "modelo"
                    contorno: true
                    icone: "description"
                    text: "Modelo CSV"
                    enabled: !estado.ocupado
                    onClicked: estado.guardarModelo()
                }
                BotaoTexto {
                    objectName: "exportar"
                    visible: estado.temTransacoes
                    contorno: true
                    icone: "save"
                    text: "Exportar"
                    enabled: !estado.ocupado
                    onClicked: estado.exportar()
                }
            }
            Label {
                objectName: "aGuardar"
                visible: root.ctrl.aGuardar
                width: parent.width
                text: "A guardar a transação…"
                color: Tema.cinza
            }
            Label {
                objectName: "semTransacoes"
                visible: !estado.temTransacoes
                width: parent.width
                topPadding: 32
                text: "Sem transações. Importa um CSV, liga a Binance ou adiciona à mão."
                color: Tema.cinza
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        delegate: ItemDelegate {
            id: linha

            required property string idTransacao
            required property int tipo
            required property string titulo
            required property string subtitulo
            required property string valor

            objectName: "transacao"
            x: 16
            width: lista.width - 32
            padding: 16
            // Rows of a list take no focus by default; each opens its transaction, also from the keyboard.
            focusPolicy: Qt.StrongFocus
            text: linha.titulo
            Accessible.description: linha.subtitulo + " · " + linha.valor
            onClicked: root.editar(linha.idTransacao)

            background: Rectangle {
                color: Tema.cartao
                radius: Tema.raioCartao

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: Tema.texto
                    opacity: linha.down ? 0.12 : linha.hovered || linha.visualFocus ? 0.06 : 0
                }
            }

            contentItem: RowLayout {
                spacing: 16

                Icone {
                    // In the order of the kinds: buy, sell, swap, reward.
                    nome: ["south_west", "north_east", "swap_horiz", "card_giftcard", "sync_alt"][linha.tipo]
                    color: linha.tipo === 1 ? Tema.dourado : Tema.laranja
                }
                Column {
                    Layout.fillWidth: true

                    Label {
                        objectName: "titulo"
                        width: parent.width
                        text: linha.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "subtitulo"
                        width: parent.width
                        text: linha.subtitulo
                        textFormat: Text.PlainText
                        color: Tema.cinza
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
                Label {
                    objectName: "valor"
                    text: linha.valor
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                }
            }
        }

        // Room below the last card, which the floating button would cover.
        footer: Item {
            width: lista.width
            height: adicionar.espaco
        }
    }

    BotaoFlutuante {
        id: adicionar

        objectName: "adicionar"
        icone: "add"
        text: "Adicionar"
        onClicked: root.editar("")
    }

    DialogoPreviaImportacao {
        id: previa

        previa: estado.previa
        onImportar: estado.confirmarImportacao()
        onCancelar: estado.cancelarImportacao()
    }

    Dialogo {
        id: relatorio

        property string texto

        objectName: "relatorioImportacao"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 400, 480)
        title: "Importação CSV"

        Label {
            objectName: "textoImportacao"
            text: relatorio.texto
            // The file's lines, as they were.
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }

        footer: Item {
            implicitHeight: ok.implicitHeight + 16

            Button {
                id: ok

                objectName: "ok"
                anchors.right: parent.right
                anchors.rightMargin: 16
                flat: true
                Material.foreground: Tema.laranja
                text: "OK"
                onClicked: relatorio.close()
            }
        }
    }
}
