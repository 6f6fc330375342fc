pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.RugCheck
import Quelvara.Verificacao
import Quelvara.Widgets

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
                textFormat: Text.PlainText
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
                // An address or a link holds letters: the numeric field's digit-pad hint would hide them.
                campo.inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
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
            CaixaVeredicto {
                objectName: "veredicto"
                width: parent.width
                visible: estado.temVeredicto
                icone: estado.iconeVeredicto
                cor: estado.corVeredicto
                fundo: estado.fundoVeredicto

                Label {
                    objectName: "titulo"
                    width: parent.width
                    text: estado.tituloVeredicto
                    textFormat: Text.PlainText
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
                Label {
                    objectName: "porVerificar"
                    width: parent.width
                    visible: estado.porVerificar.length > 0
                    text: estado.porVerificar
                    textFormat: Text.PlainText
                    color: Tema.cinza
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
            Repeater {
                model: estado.verificacoes

                CartaoVerificacao {
                    required property verificacao modelData

                    width: coluna.width
                    titulo: modelData.titulo
                    detalhe: modelData.detalhe
                    cor: modelData.cor
                    icone: modelData.icone
                }
            }
            NotaRodape {
                width: parent.width
                texto: estado.notaRodape
            }
        }
    }
}
