// Not Bound: Qt 6.4 then cannot create the list's header, rows and footer ("Component is not ready").
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// One year's figures for the IRS return, each realised slice with its annex, and the yearly report.
Item {
    id: root
    required property PortfolioCtrl ctrl
    required property BarraMensagem barra

    Lista {
        id: lista

        objectName: "lista"
        anchors.fill: parent

        model: estado.operacoes
        spacing: 8
        ScrollBar.vertical: ScrollBar {}

        EstadoIrs {
            id: estado

            ctrl: root.ctrl
            onMensagem: (texto, duracao) => root.barra.mostrar(texto, duracao)
        }

        // One setting: its switch, shown as stored, and what it changes.
        component Definicao: Column {
            id: definicao

            required property string nome
            required property string texto
            required property string explicacao
            required property bool ligado
            signal alternar(bool valor)

            spacing: 4

            Item {
                width: parent.width
                height: interruptor.height

                Label {
                    id: rotulo

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - interruptor.width - 8
                    text: definicao.texto
                    wrapMode: Text.Wrap
                }
                Switch {
                    id: interruptor

                    objectName: definicao.nome
                    anchors.right: parent.right
                    Accessible.name: rotulo.text
                    checked: definicao.ligado
                    onToggled: {
                        definicao.alternar(interruptor.checked);
                        // Shown as stored: the store's answer moves it.
                        interruptor.checked = Qt.binding(() => definicao.ligado);
                    }
                }
            }
            Label {
                width: parent.width
                text: definicao.explicacao
                color: Tema.cinza
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }

        // The settings the figures are computed with, shown with or without disposals.
        component Definicoes: Cartao {
            Column {
                width: parent.width
                spacing: 12

                Definicao {
                    width: parent.width
                    nome: "herdaData"
                    texto: "Trocas: manter a data da compra original"
                    explicacao: "Numa troca cripto→cripto com menos de 365 dias, o valor de aquisição passa para a moeda recebida (art. 10.º n.º 20). A lei não é clara sobre a data: desligado (por defeito, mais prudente) a contagem dos 365 dias recomeça na troca."
                    ligado: estado.trocaHerdaData
                    onAlternar: valor => estado.definirHerdaData(valor)
                }
                Definicao {
                    width: parent.width
                    nome: "fifoPorEntidade"
                    texto: "FIFO por entidade (art. 43.º, n.º 7 do CIRS)"
                    explicacao: "Ligado, cada corretora ou carteira tem o seu FIFO: uma venda usa as unidades mais antigas dessa entidade, e uma transferência leva-as com a data e o custo. Desligado, um só FIFO por ativo, como até aqui."
                    ligado: estado.fifoPorEntidade
                    onAlternar: valor => estado.definirFifoPorEntidade(valor)
                }
                Definicao {
                    width: parent.width
                    nome: "acores"
                    texto: "Resido nos Açores (UTC−1)"
                    explicacao: "Os 365 dias contam-se pela data civil em Portugal: a do continente e da Madeira, ou a dos Açores, uma hora atrás."
                    ligado: estado.fusoAcores
                    onAlternar: valor => estado.definirAcores(valor)
                }
            }
        }

        header: Column {
            x: 16
            width: lista.width - 32
            topPadding: 12
            bottomPadding: 8
            spacing: 12

            Column {
                objectName: "semVendas"
                visible: estado.vazio
                width: parent.width
                topPadding: 48
                spacing: 12

                Icone {
                    anchors.horizontalCenter: parent.horizontalCenter
                    nome: "receipt_long"
                    tamanho: 64
                    color: Tema.laranja
                }
                Label {
                    width: parent.width
                    text: "Ainda não há vendas."
                    font.bold: true
                    font.pixelSize: 17
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    bottomPadding: 12
                    text: "Só há imposto quando vendes cripto por euros (ou outro bem). Comprar não paga, e trocar cripto por cripto, em regra, só adia o imposto para quando venderes."
                    color: Tema.cinza
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Definicoes {
                    width: parent.width
                }
            }

            RowLayout {
                visible: !estado.vazio
                width: parent.width
                spacing: 12

                CampoEscolha {
                    objectName: "ano"
                    Layout.preferredWidth: 120
                    bottomPadding: 0
                    rotulo: "Ano"
                    opcoes: estado.anos
                    escolhida: estado.anoMostrado
                    onEscolher: (indice, texto) => estado.escolherAno(Number(texto))
                }
                Item {
                    Layout.fillWidth: true
                }
                BotaoTexto {
                    objectName: "exportarCsv"
                    icone: "save"
                    text: "Exportar CSV"
                    enabled: !estado.ocupado
                    onClicked: estado.exportar()
                }
            }

            Repeater {
                model: estado.cartoes

                CartaoResultado {
                    required property cartao modelData

                    objectName: "resumoIrs"
                    width: parent.width
                    titulo: modelData.titulo
                    linhas: modelData.linhas
                    avisos: modelData.avisos
                }
            }
            Label {
                visible: !estado.vazio
                text: "Operações"
                font.bold: true
                font.pixelSize: 16
            }
        }

        delegate: Cartao {
            id: operacao

            required property linhaOperacao linha

            objectName: "operacao"
            x: 16
            width: lista.width - 32

            Column {
                width: parent.width
                spacing: 4

                Item {
                    width: parent.width
                    height: titulo.height

                    Label {
                        id: titulo

                        objectName: "titulo"
                        width: parent.width - resultado.width - 8
                        text: operacao.linha.titulo
                        textFormat: Text.PlainText
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Label {
                        id: resultado

                        objectName: "resultado"
                        anchors.right: parent.right
                        text: operacao.linha.resultado
                        textFormat: Text.PlainText
                        color: operacao.linha.ganho ? Tema.verde : Tema.vermelho
                        font.bold: true
                    }
                }
                Label {
                    objectName: "valores"
                    width: parent.width
                    text: operacao.linha.valores
                    textFormat: Text.PlainText
                    color: Tema.cinza
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "prazo"
                    width: parent.width
                    text: operacao.linha.prazo
                    textFormat: Text.PlainText
                    color: operacao.linha.isento ? Tema.verde : Tema.dourado
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "semHistorico"
                    visible: operacao.linha.semHistorico
                    width: parent.width
                    text: "Sem compra registada: custo assumido 0."
                    color: Tema.laranja
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }

        footer: Column {
            x: 16
            width: lista.width - 32
            topPadding: 8
            visible: !estado.vazio

            Definicoes {
                width: parent.width
            }
            NotaRodape {
                width: parent.width
                texto: "Estimativa pelo método FIFO com as regras do IRS para criptoativos que não são valores mobiliários (art. 10.º CIRS). Confirma os valores e os quadros no Portal das Finanças ou com um contabilista certificado. Não é aconselhamento fiscal."
            }
        }
    }
}
