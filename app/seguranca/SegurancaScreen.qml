pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Seguranca
import Quelvara.Widgets

// A self-assessment of good practices: five groups of items the user ticks as done, kept on this device.
Ecra {
    id: root

    // Material's standard green, the colour of a finished checklist.
    readonly property color verdeCumprido: "#4CAF50"

    // One practice: its checkbox ticks it, the row beside it opens to show why it matters.
    component ItemPratica: Column {
        id: pratica

        required property itemSeguranca item
        property bool aberta: false

        RowLayout {
            width: pratica.width
            spacing: 0

            CheckBox {
                id: marca

                readonly property bool guardada: estado.marcados[pratica.item.chave] === true

                objectName: "marca"
                // The practice's title, beside it, names it.
                Accessible.name: pratica.item.titulo
                Material.accent: Tema.laranja
                checked: marca.guardada
                onToggled: {
                    estado.alternar(pratica.item.chave, marca.checked);
                    // Clicking broke the binding; the box shows what is stored, also after a failed write.
                    marca.checked = Qt.binding(() => marca.guardada);
                }
            }
            ItemDelegate {
                objectName: "item"
                Layout.fillWidth: true
                leftPadding: 4
                text: pratica.item.titulo
                onClicked: pratica.aberta = !pratica.aberta

                contentItem: RowLayout {
                    spacing: 8

                    Label {
                        Layout.fillWidth: true
                        text: pratica.item.titulo
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    Icone {
                        nome: "expand_more"
                        color: pratica.aberta ? Tema.laranja : Tema.cinza
                        rotation: pratica.aberta ? 180 : 0
                    }
                }
            }
        }
        Label {
            objectName: "porque"
            visible: pratica.aberta
            width: pratica.width
            leftPadding: 48
            rightPadding: 8
            bottomPadding: 8
            text: pratica.item.porque
            textFormat: Text.PlainText
            color: Tema.cinza
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }

    titulo: "Segurança"

    EstadoSeguranca {
        id: estado

        onAviso: texto => mensagem.mostrar(texto, 0)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: coluna.height
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: coluna

            x: 16
            width: parent.width - 32
            topPadding: 8
            spacing: 12

            Cartao {
                objectName: "progresso"
                width: parent.width

                Column {
                    width: parent.width
                    spacing: 10

                    Label {
                        objectName: "resumo"
                        text: estado.resumo
                        font.bold: true
                        font.pixelSize: 16
                    }
                    ProgressBar {
                        objectName: "barra"
                        width: parent.width
                        value: estado.progresso
                        Material.accent: estado.completo ? root.verdeCumprido : Tema.laranja
                    }
                    Label {
                        width: parent.width
                        text: "Toca num ponto para ver porque é importante."
                        color: Tema.cinza
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                }
            }
            Repeater {
                model: estado.grupos

                Cartao {
                    id: cartaoGrupo

                    required property grupoSeguranca modelData
                    required property int index

                    width: coluna.width
                    padding: 0

                    LinhaExpansivel {
                        objectName: "grupo"
                        width: parent.width
                        titulo: cartaoGrupo.modelData.titulo
                        tituloNegrito: true
                        raio: Tema.raioCartao
                        subtitulo: estado.contagens[cartaoGrupo.index]
                        corSubtitulo: estado.gruposCompletos[cartaoGrupo.index] ? root.verdeCumprido : Tema.cinza

                        Repeater {
                            model: cartaoGrupo.modelData.itens

                            ItemPratica {
                                id: pratica

                                required property itemSeguranca modelData

                                width: cartaoGrupo.width - 32
                                item: pratica.modelData
                            }
                        }
                    }
                }
            }
            NotaRodape {
                width: parent.width
                texto: "O progresso fica guardado só neste dispositivo. A app nunca pede nem guarda seed phrases ou passwords."
            }
        }
    }

    BarraMensagem {
        id: mensagem
    }
}
