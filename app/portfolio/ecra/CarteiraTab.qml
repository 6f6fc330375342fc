// Not Bound: Qt 6.4 then cannot create the list's header, rows and footer ("Component is not ready").
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// The holdings: what they cost and are worth now, one card per asset, and what history is missing.
Item {
    id: root
    required property PortfolioCtrl ctrl
    readonly property carteira vista: estado.carteira

    ListaAtualizavel {
        id: lista

        objectName: "lista"
        anchors.fill: parent

        aAtualizar: root.ctrl.aAtualizarPrecos
        onAtualizar: root.ctrl.pedirPrecos()
        model: root.vista.vazia ? [] : root.vista.ativos
        ScrollBar.vertical: ScrollBar {}

        EstadoCarteira {
            id: estado

            ctrl: root.ctrl
        }

        header: Item {
            width: lista.width
            height: root.vista.vazia ? lista.height : topo.height

            Column {
                objectName: "vazia"
                visible: root.vista.vazia
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 12

                Icone {
                    anchors.horizontalCenter: parent.horizontalCenter
                    nome: "account_balance_wallet"
                    tamanho: 64
                    color: Tema.laranja
                }
                Label {
                    width: parent.width
                    text: "Ainda não há transações."
                    font.bold: true
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    text: "Liga a Binance em \"Ligações\" (chave só de leitura), importa um CSV ou adiciona transações à mão em \"Transações\"."
                    color: Tema.cinza
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }

            Column {
                id: topo

                visible: !root.vista.vazia
                x: 16
                width: parent.width - 32
                topPadding: 12

                CartaoResultado {
                    objectName: "resumo"
                    width: parent.width
                    titulo: root.vista.resumo.titulo
                    linhas: root.vista.resumo.linhas
                    avisos: root.vista.resumo.avisos
                }
                BotaoTexto {
                    objectName: "atualizarPrecos"
                    anchors.right: parent.right
                    icone: "refresh"
                    text: "Atualizar preços"
                    enabled: !root.ctrl.aAtualizarPrecos
                    onClicked: root.ctrl.pedirPrecos()
                }
            }
        }

        delegate: Item {
            id: ativo

            required property cartao modelData

            width: lista.width
            height: cartaoAtivo.height + 12

            CartaoResultado {
                id: cartaoAtivo

                objectName: "ativo"
                x: 16
                width: parent.width - 32
                titulo: ativo.modelData.titulo
                linhas: ativo.modelData.linhas
                avisos: ativo.modelData.avisos
            }
        }

        footer: Column {
            x: 16
            width: lista.width - 32
            visible: !root.vista.vazia

            Label {
                topPadding: 12
                bottomPadding: 8
                text: "Quando cada lote fica isento"
                font.bold: true
                font.pixelSize: 16
            }
            Repeater {
                model: root.vista.lotes

                CartaoResultado {
                    required property cartao modelData

                    objectName: "lotes"
                    width: parent.width
                    titulo: modelData.titulo
                    linhas: modelData.linhas
                    avisos: modelData.avisos
                }
            }
            CartaoResultado {
                objectName: "faltaHistorico"
                visible: root.vista.temFaltaHistorico
                width: parent.width
                titulo: root.vista.faltaHistorico.titulo
                avisos: root.vista.faltaHistorico.avisos
            }
            NotaRodape {
                width: parent.width
                texto: "Custos e prazos pelo método FIFO (as primeiras moedas compradas são as primeiras vendidas). Não é aconselhamento financeiro nem fiscal."
            }
        }
    }
}
