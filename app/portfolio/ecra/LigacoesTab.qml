pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// The exchange's read-only key and the import of its history, the other brokers, and the counterparty country of
// each origin of transactions.
Item {
    id: root

    required property PortfolioCtrl ctrl
    required property BarraMensagem barra

    EstadoLigacoes {
        id: estado

        ctrl: root.ctrl
        onMensagem: (texto, duracao) => root.barra.mostrar(texto, duracao)
    }

    component Nota: Label {
        width: parent.width
        color: Tema.cinza
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    Flickable {
        objectName: "rolagem"
        anchors.fill: parent
        contentHeight: coluna.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: coluna

            x: 16
            width: parent.width - 32
            topPadding: 12
            bottomPadding: 24
            spacing: 12

            Cartao {
                objectName: "cartaoBinance"
                width: parent.width

                Column {
                    width: parent.width
                    spacing: 12

                    RowLayout {
                        width: parent.width
                        spacing: 12

                        Label {
                            Layout.fillWidth: true
                            text: "Binance"
                            font.bold: true
                            font.pixelSize: 17
                        }
                        Rectangle {
                            implicitWidth: estadoLigacao.implicitWidth + 24
                            implicitHeight: 28
                            radius: 8
                            color: estado.ligada ? "#C8E6C9" : "transparent"
                            border.width: estado.ligada ? 0 : 1
                            border.color: Tema.cinza

                            Label {
                                id: estadoLigacao

                                objectName: "chip"
                                anchors.centerIn: parent
                                text: estado.ligada ? "Ligada · só leitura" : "Não ligada"
                                color: estado.ligada ? "#1B5E20" : Tema.cinza
                                font.pixelSize: 13
                                font.weight: Font.Medium
                            }
                        }
                    }
                    Label {
                        objectName: "ultimaSync"
                        visible: estado.ultimaSincronizacao.length > 0
                        text: estado.ultimaSincronizacao
                        color: Tema.cinza
                        font.pixelSize: 12
                    }

                    Column {
                        objectName: "comoLigar"
                        visible: !estado.ligada
                        width: parent.width
                        spacing: 8

                        Label {
                            width: parent.width
                            text: "Como criar uma chave só de leitura:"
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                        Label {
                            width: parent.width
                            text: "1. Na Binance: Perfil → Gestão de API → Criar API (gerada pelo sistema).\n2. Deixa ativo APENAS \"Enable Reading\". Não ligues trading nem levantamentos.\n3. Copia a API Key e a Secret Key para aqui."
                            color: Tema.cinza
                            lineHeight: 1.3
                            wrapMode: Text.Wrap
                        }
                        CampoNum {
                            objectName: "chaveApi"
                            width: parent.width
                            rotulo: "API Key"
                            campo.inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            texto: estado.chaveApi
                            onEditado: texto => estado.chaveApi = texto
                        }
                        CampoNum {
                            objectName: "chaveSecreta"
                            width: parent.width
                            rotulo: "Secret Key"
                            campo.echoMode: TextInput.Password
                            campo.passwordCharacter: "•"
                            campo.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            texto: estado.chaveSecreta
                            onEditado: texto => estado.chaveSecreta = texto
                        }
                    }

                    BotaoTexto {
                        objectName: "desde"
                        contorno: true
                        icone: "calendar_today"
                        text: estado.textoDesde
                        enabled: !estado.ocupado
                        onClicked: seletor.abrir(estado.diaDesde, estado.primeiroDia, estado.ultimoDia)
                    }
                    CampoNum {
                        objectName: "moedasExtra"
                        width: parent.width
                        rotulo: "Moedas que já vendeste por completo (opcional)"
                        ajuda: "Ex.: SOL, DOGE. A Binance só indica as moedas que ainda tens."
                        campo.inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                        texto: estado.moedasExtra
                        onEditado: texto => estado.moedasExtra = texto
                    }

                    Flow {
                        width: parent.width
                        spacing: 8

                        BotaoOcupado {
                            objectName: "sincronizar"
                            icone: "sync"
                            text: estado.ligada ? "Sincronizar" : "Ligar e importar"
                            ocupado: estado.ocupado
                            onClicked: estado._sincronizar()
                        }
                        BotaoTexto {
                            objectName: "desligar"
                            visible: estado.ligada
                            icone: "link_off"
                            text: "Desligar"
                            enabled: !estado.ocupado
                            onClicked: desligar.open()
                        }
                    }

                    Label {
                        objectName: "estado"
                        visible: estado.textoEstado.length > 0
                        width: parent.width
                        text: estado.textoEstado
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    CartaoResultado {
                        objectName: "erro"
                        visible: estado.erro.length > 0
                        width: parent.width
                        padding: 0
                        titulo: "Erro"
                        avisos: [estado.erro]
                    }

                    Nota {
                        text: "Importa trades spot, conversões e compras com cartão. Earn/staking, depósitos vindos de outras carteiras e pares já retirados da Binance não vêm pela API: adiciona-os à mão ou por CSV."
                    }
                    Nota {
                        text: "A chave fica guardada só neste dispositivo, no armazenamento seguro do sistema."
                    }
                }
            }

            Cartao {
                objectName: "outrasCorretoras"
                width: parent.width

                RowLayout {
                    width: parent.width
                    spacing: 16

                    Icone {
                        Layout.alignment: Qt.AlignTop
                        nome: "hourglass_empty"
                        color: Tema.laranja
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 4

                        Label {
                            width: parent.width
                            text: "Outras corretoras"
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Nota {
                            text: "Coinbase, Kraken, Bybit, OKX, Bitpanda, KuCoin e Bitget em breve. Entretanto, exporta o histórico da corretora e importa-o no modelo CSV (separador Transações)."
                        }
                    }
                }
            }

            Column {
                objectName: "paises"
                visible: estado.origens.length > 0
                width: parent.width
                topPadding: 8
                spacing: 8

                Label {
                    width: parent.width
                    text: "País da contraparte por origem"
                    font.bold: true
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                }
                Nota {
                    bottomPadding: 4
                    text: "Define o anexo do IRS: Portugal → Anexo G; estrangeiro → Anexo J. Com 365 dias ou mais de detenção, Anexo G1, quadro 7, seja qual for o país."
                }

                Repeater {
                    model: estado.origens

                    ItemDelegate {
                        id: linha

                        required property linhaOrigem modelData
                        readonly property string textoPais: linha.modelData.pais.length > 0 ? linha.modelData.pais : "definir"

                        objectName: "origem"
                        width: coluna.width
                        padding: 16
                        // Rows of a list take no focus by default; each opens its country, also from the keyboard.
                        focusPolicy: Qt.StrongFocus
                        text: linha.modelData.origem
                        Accessible.description: linha.textoPais
                        onClicked: pais.abrir(linha.modelData.origem, linha.modelData.pais)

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

                            Label {
                                objectName: "titulo"
                                Layout.fillWidth: true
                                text: linha.text
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "pais"
                                text: linha.textoPais
                                textFormat: Text.PlainText
                                color: linha.modelData.pais.length > 0 ? Tema.texto : Tema.laranja
                                font.bold: linha.modelData.pais.length > 0
                            }
                        }
                    }
                }
            }
        }
    }

    SeletorData {
        id: seletor

        objectName: "seletorDesde"
        onEscolhida: dia => estado._escolherDesde(dia)
    }

    DialogoDesligar {
        id: desligar

        onDesligar: apagarTransacoes => estado._desligar(apagarTransacoes)
    }

    DialogoPais {
        id: pais

        onGuardar: (origem, codigo) => estado._definirPais(origem, codigo)
    }
}
