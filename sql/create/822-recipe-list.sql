-- The archived recipes of a document type made in a period, in the order
-- of their numbers, for the archives and the recipe pickers of the editors.
-- DGROUP_ID: the folder whose tree is listed, null or 1 for every folder.
-- FETCHING_LIMIT 1 stops at the setting FetchingLimit (0: no limit) and
-- marks the last row with LIMIT_EXCEEDED 1 when rows were left over.
set term ^ ;
create or alter procedure SP_SEL_RCP_LIST (DOC_TYPE_ID integer, DATE_N timestamp, DATE_K timestamp,
  DGROUP_ID integer = null, FETCHING_LIMIT smallint = 0)
returns (RCP_ID integer, PROD_ID integer, DOC_NUM integer, CDATE timestamp, MDATE timestamp, STRNUM varchar(64),
  KPROD varchar(64), PROD_NAME varchar(255), CLIENT_ID integer, CLIENT_NAME varchar(32), PROD_PRICE double precision,
  QNT double precision, COMMENT varchar(1000), DOC_GROUP_ID integer, PRODTYPE_ID integer, BST_ID integer, RSL_ID integer,
  EXTERNAL_ID varchar(64), PRMX_CONC double precision, LIMIT_EXCEEDED smallint)
as
declare variable MAX_ROWS integer;
declare variable TOTAL integer;
declare variable N integer;
declare variable ALL_FOLDERS smallint;
begin
  ALL_FOLDERS = iif(DGROUP_ID is null or DGROUP_ID = 1, 1, 0);
  MAX_ROWS = 0;
  TOTAL = 0;
  if (FETCHING_LIMIT = 1) then
  begin
    select coalesce(max(cast(V_VAL as integer)), 0) from CFG
      where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
      into :MAX_ROWS;
    if (MAX_ROWS > 0) then
      select count(*) from DOC_DCT d join RCPLIST l on l.RCP_ID = d.DOC_ID
        where d.DOC_TYPE_ID = :DOC_TYPE_ID
          and (:DATE_N is null or cast(d.CDATE as date) >= cast(:DATE_N as date))
          and (:DATE_K is null or cast(d.CDATE as date) <= cast(:DATE_K as date))
          and (:ALL_FOLDERS = 1 or d.DOC_GROUP_ID in (select g.DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:DGROUP_ID, 0) g))
        into :TOTAL;
  end
  N = 0;
  LIMIT_EXCEEDED = 0;
  for select d.DOC_ID, l.PROD_ID, d.DOC_NUM, d.CDATE, d.MDATE, d.STRNUM, p.KPROD, r.RAW_NAME, d.CLIENT_ID, c.CLIENT_NAME,
        l.PROD_PRICE, l.QNT, d.COMMENT, d.DOC_GROUP_ID, l.PRODTYPE_ID, l.BST_ID, l.RSL_ID, l.EXTERNAL_ID, l.PRMX_CONC
      from DOC_DCT d
      join RCPLIST l on l.RCP_ID = d.DOC_ID
      left join PROD_DICT p on p.RAW_ID = l.PROD_ID
      left join V_RAW_DICT r on r.RAW_ID = l.PROD_ID
      left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
      where d.DOC_TYPE_ID = :DOC_TYPE_ID
        and (:DATE_N is null or cast(d.CDATE as date) >= cast(:DATE_N as date))
        and (:DATE_K is null or cast(d.CDATE as date) <= cast(:DATE_K as date))
        and (:ALL_FOLDERS = 1 or d.DOC_GROUP_ID in (select g.DOC_GROUP_ID from SP_SEL_DOC_GROUPS(:DGROUP_ID, 0) g))
      order by d.DOC_NUM, d.DOC_ID
      into :RCP_ID, :PROD_ID, :DOC_NUM, :CDATE, :MDATE, :STRNUM, :KPROD, :PROD_NAME, :CLIENT_ID, :CLIENT_NAME,
        :PROD_PRICE, :QNT, :COMMENT, :DOC_GROUP_ID, :PRODTYPE_ID, :BST_ID, :RSL_ID, :EXTERNAL_ID, :PRMX_CONC do
  begin
    N = N + 1;
    if (MAX_ROWS > 0 and N = MAX_ROWS and TOTAL > MAX_ROWS) then
    begin
      LIMIT_EXCEEDED = 1;
      suspend;
      exit;
    end
    suspend;
  end
end^
set term ; ^
