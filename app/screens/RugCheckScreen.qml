pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// Checks a token before buying: paste an address or a link, get a traffic light and one card per check.
Ecra {
    id: root

    titulo: "Rug Check"
    // The user comes to paste: the field is ready for it.
    StackView.onActivated: campoEndereco.campo.forceActiveFocus()

    EstadoRugCheck {
        id: estado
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
            spacing: 0

            Label {
                width: parent.width
                bottomPadding: 16
                text: estado.introducao
                color: Tema.cinza
                wrapMode: Text.Wrap
            }
            CampoNum {
                id: campoEndereco

                objectName: "endereco"
                width: parent.width
                rotulo: "Endereço ou link do token"
                ajuda: estado.ajudaCampo
                acao: "content_paste"
                dicaAcao: "Colar"
                texto: estado.entrada
                onEditado: texto => estado.entrada = texto
                onAcionada: estado.colar()
                onConfirmado: estado.verificar()
            }
            BotaoOcupado {
                objectName: "verificar"
                text: "Verificar"
                icone: "search"
                ocupado: estado.ocupado
                onClicked: estado.verificar()
            }
            Item {
                width: 1
                height: 16
            }
            CartaoResultado {
                objectName: "atencao"
                width: parent.width
                visible: estado.mensagem.length > 0
                titulo: "Atenção"
                avisos: [estado.mensagem]
            }
            Column {
                objectName: "redes"
                width: parent.width
                visible: estado.mostraRedes
                spacing: 8
                bottomPadding: 16

                Label {
                    text: "Rede"
                    color: Tema.cinza
                    font.pixelSize: 12
                }
                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: estado.redes

                        Chip {
                            required property string modelData
                            required property int index

                            objectName: "rede"
                            text: modelData
                            marcado: index === estado.redeMarcada
                            enabled: !estado.ocupado
                            onClicked: estado.escolherRede(index)
                        }
                    }
                }
            }
            Rectangle {
                objectName: "veredicto"
                width: parent.width
                height: veredicto.implicitHeight + 32
                visible: estado.temVeredicto
                radius: Tema.raioCartao
                color: estado.fundoVeredicto
                border.color: estado.corVeredicto

                Row {
                    id: veredicto

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16

                    Icone {
                        objectName: "icone"
                        anchors.verticalCenter: parent.verticalCenter
                        nome: estado.iconeVeredicto
                        tamanho: 40
                        color: estado.corVeredicto
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 56
                        spacing: 4

                        Label {
                            objectName: "titulo"
                            width: parent.width
                            text: estado.tituloVeredicto
                            font.bold: true
                            font.pixelSize: 16
                            wrapMode: Text.Wrap
                        }
                        Label {
                            objectName: "texto"
                            width: parent.width
                            text: estado.textoVeredicto
                            color: estado.corVeredicto
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            Repeater {
                model: estado.verificacoes

                Item {
                    id: item

                    required property verificacao modelData

                    width: coluna.width
                    height: cartao.height + 8

                    Cartao {
                        id: cartao

                        objectName: "verificacao"
                        y: 8
                        width: parent.width

                        Row {
                            width: parent.width
                            spacing: 12

                            Icone {
                                objectName: "icone"
                                nome: item.modelData.icone
                                color: item.modelData.cor
                            }
                            Column {
                                width: parent.width - 36
                                spacing: 2

                                Label {
                                    objectName: "titulo"
                                    width: parent.width
                                    text: item.modelData.titulo
                                    font.bold: true
                                    wrapMode: Text.Wrap
                                }
                                Label {
                                    objectName: "detalhe"
                                    width: parent.width
                                    text: item.modelData.detalhe
                                    font.pixelSize: 13
                                    color: Tema.cinza
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }
            NotaRodape {
                width: parent.width
                texto: estado.notaRodape
            }
        }
    }
}
