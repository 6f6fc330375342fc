pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// A buy, sale, swap, reward or transfer, typed by hand or edited; saved through the controller.
Ecra {
    id: root

    required property PortfolioCtrl ctrl
    // The stored transaction to edit; empty for a new one.
    property string idEditado
    // A new transaction whose save failed opens again with what was typed and why.
    property alias rascunho: estado.rascunho
    property alias erroAoGuardar: estado.erro

    titulo: estado.titulo
    // Opened again after a failed save: its reason and "Guardar" are at the end, below the fold on a small window.
    StackView.onActivated: {
        if (estado.erro.length === 0)
            return;
        coluna.forceLayout();
        painel.contentY = Math.max(0, painel.contentHeight - painel.height);
    }

    acoes: [
        BotaoIcone {
            objectName: "apagar"
            visible: estado.editando
            enabled: !estado.ocupado
            icone: "delete"
            dica: "Apagar"
            onClicked: confirmarApagar.open()
        }
    ]

    EstadoFormTx {
        id: estado

        ctrl: root.ctrl
        idEditado: root.idEditado
        onConcluido: root.StackView.view.pop()
    }

    SeletorData {
        id: seletorData

        objectName: "seletorData"
        onEscolhida: dia => {
            estado.escolherDia(dia);
            seletorHora.abrir(estado.hora, estado.minuto);
        }
    }
    SeletorHora {
        id: seletorHora

        objectName: "seletorHora"
        onEscolhida: (hora, minuto) => estado.escolherHora(hora, minuto)
        onCancelada: estado.cancelarHora()
    }
    DialogoConfirmacao {
        id: confirmarApagar

        objectName: "confirmarApagar"
        title: "Apagar transação?"
        texto: estado.textoApagar
        textoConfirmar: "Apagar"
        destrutivo: true
        onConfirmado: estado.apagar()
    }

    Flickable {
        id: painel

        anchors.fill: parent
        contentHeight: coluna.height
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: coluna

            x: 16
            width: parent.width - 32
            topPadding: 8
            bottomPadding: 24
            spacing: 12

            EscolhaSegmentada {
                objectName: "tipo"
                width: parent.width
                opcoes: estado.tipos
                indice: estado.tipo
                onEscolhido: indice => estado.tipo = indice
            }
            BotaoTexto {
                objectName: "data"
                contorno: true
                icone: "calendar_today"
                text: estado.textoData
                onClicked: seletorData.abrir(estado.dia, estado.dataMinima, estado.dataMaxima)
            }
            Row {
                width: parent.width
                spacing: 12

                CampoNum {
                    objectName: "ativo"
                    width: (parent.width - parent.spacing) / 2
                    rotulo: estado.rotuloAtivo
                    campo.inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                    texto: estado.ativo
                    onEditado: texto => estado.ativo = texto
                }
                CampoNum {
                    objectName: "quantidade"
                    width: (parent.width - parent.spacing) / 2
                    rotulo: "Quantidade"
                    texto: estado.quantidade
                    onEditado: texto => estado.quantidade = texto
                }
            }
            Row {
                visible: estado.troca || estado.transferencia
                width: parent.width
                spacing: 12

                CampoNum {
                    objectName: "ativoRecebido"
                    visible: estado.troca
                    width: (parent.width - parent.spacing) / 2
                    rotulo: "Ativo recebido"
                    campo.inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                    texto: estado.ativoRecebido
                    onEditado: texto => estado.ativoRecebido = texto
                }
                CampoNum {
                    objectName: "quantidadeRecebida"
                    width: estado.troca ? (parent.width - parent.spacing) / 2 : parent.width
                    rotulo: estado.troca ? "Quantidade recebida" : "Quantidade que chegou (vazio: toda)"
                    texto: estado.quantidadeRecebida
                    onEditado: texto => estado.quantidadeRecebida = texto
                }
            }
            CampoNum {
                objectName: "valor"
                visible: !estado.transferencia
                width: parent.width
                rotulo: estado.rotuloValor
                sufixo: "€"
                texto: estado.valor
                onEditado: texto => estado.valor = texto
            }
            BotaoTexto {
                objectName: "precoMercado"
                visible: estado.comPrecoMercado
                icone: "search"
                text: "Preencher com o preço de mercado dessa hora"
                enabled: !estado.aProcurarPreco
                onClicked: estado.precoMercado()
            }
            CampoNum {
                objectName: "comissao"
                width: parent.width
                rotulo: estado.transferencia ? "Comissão de rede (valor em EUR)" : "Comissão"
                sufixo: "€"
                texto: estado.comissao
                onEditado: texto => estado.comissao = texto
            }
            Row {
                width: parent.width
                spacing: 12

                CampoNum {
                    objectName: "corretora"
                    width: estado.transferencia ? parent.width : parent.width - parent.spacing - 110
                    rotulo: estado.transferencia ? "De (corretora / carteira)" : "Corretora / carteira"
                    campo.inputMethodHints: Qt.ImhNone
                    texto: estado.corretora
                    onEditado: texto => estado.corretora = texto
                }
                CampoNum {
                    objectName: "pais"
                    visible: !estado.transferencia
                    width: 110
                    rotulo: "País"
                    campo.inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                    campo.maximumLength: 2
                    texto: estado.pais
                    onEditado: texto => estado.pais = texto
                }
            }
            CampoNum {
                objectName: "destino"
                visible: estado.transferencia
                width: parent.width
                rotulo: "Para (corretora / carteira)"
                campo.inputMethodHints: Qt.ImhNone
                texto: estado.destino
                onEditado: texto => estado.destino = texto
            }
            Label {
                width: parent.width
                text: estado.transferencia
                    ? "Uma transferência entre as tuas entidades não é uma venda: as unidades levam a data e o custo da compra. As que a rede cobrou como comissão ficam no custo das que chegam."
                    : "País da entidade com quem fizeste a operação (2 letras, ex.: PT). Necessário para o anexo do IRS."
                color: Tema.cinza
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Label {
                // Written by an import (the rate it converted at): shown, never edited, and kept by "Guardar".
                objectName: "nota"
                visible: estado.nota.length > 0
                width: parent.width
                text: "Nota: " + estado.nota
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            CartaoResultado {
                objectName: "atencao"
                visible: estado.erro.length > 0
                width: parent.width
                titulo: "Atenção"
                avisos: [estado.erro]
            }
            BotaoOcupado {
                objectName: "guardar"
                icone: "check"
                text: "Guardar"
                ocupado: estado.ocupado
                onClicked: estado.guardar()
            }
        }
    }
}
